#pragma once
#include <QRect>
#include <array>
#include <vector>

#include "console/ConsoleLayout.h"
#include "model/PatternKind.h"
#include "model/TwipScale.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace lumivane {

class PictureBox;
class Slider;

// The console's own controls below the toolbar: the five frames, the five
// sliders, the repetition read-out, the rainbow box, the preview, the
// pattern drawer's two containers with the twelve pattern options and the
// arrows, and the three colour boxes with their captions. Made with their
// names, fonts and ranges; the console connects them to what they change.
struct ConsoleControls {
    // Every control, as a child of `console`.
    explicit ConsoleControls(QWidget& console);

    // Sizes and places every control from the console's layout plan; the
    // toolbar and the drawer's motion are the console's to place.
    void place(const ConsoleLayout& layout, const TwipScale& scale);

    // The controls that take the keyboard, in the order the console is read:
    // down each frame from the left column to the right, the colour boxes last.
    std::vector<QWidget*> readingOrder() const;

    QGroupBox* midFrame = nullptr;
    QGroupBox* repetitionFrame = nullptr;
    QGroupBox* slantFrame = nullptr;
    QGroupBox* patternsFrame = nullptr;
    QGroupBox* colorsFrame = nullptr;
    Slider* midPositionSlider = nullptr;
    Slider* repeatXSlider = nullptr;
    Slider* repeatYSlider = nullptr;
    Slider* upperSlantSlider = nullptr;
    Slider* lowerSlantSlider = nullptr;
    QLabel* repetitionLabel = nullptr;
    QCheckBox* rainbowBox = nullptr;
    PictureBox* preview = nullptr;
    PictureBox* drawerWell = nullptr;
    PictureBox* drawerSlide = nullptr;
    PictureBox* shutArrow = nullptr;
    PictureBox* openArrow = nullptr;
    std::array<QRadioButton*, patternKindCount> patternOptions{};
    std::array<PictureBox*, 3> colorBoxes{};
    std::array<QLabel*, 3> colorLabels{};

private:
    QWidget& console_;
};

}  // namespace lumivane
