#pragma once
#include <QWidget>
#include <array>
#include <functional>

#include "model/AppState.h"
#include "platform/widgets/BodyDrag.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace lumivane {

class PictureBox;

// The rainbow options window: the rainbow palette (natural or vivid) and the
// colour order, each choice written into the design at once. A small
// captionless window that stays on top while it is open. Space or Enter on a
// swatch choose its palette; Escape closes the window as a right click does.
class RainbowWindow : public QWidget {
    Q_OBJECT
public:
    explicit RainbowWindow(AppState& state);

    // Whether the console's "Use Rainbow Colors" box is ticked; the choices
    // are multiplied by it.
    void setRainbowBoxTicked(std::function<bool()> ticked) { rainbowBoxTicked_ = std::move(ticked); }

    // Builds the window afresh from the design at the given screen place and shows it.
    void open(QPoint topLeft);
    // While shown, the options show the design's palette and order again.
    void showDesignChoice();
    // Takes the window away; the open flag is the caller's.
    void unload() { hide(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paletteClicked(int index);
    void inverseClicked();
    void selectPalette(int index);
    // The options set to the design's rainbow mode, when it is on.
    void takeDesignChoice();
    void setInverse(bool ticked);
    void showSwatches(bool inverted);
    void recomputeRainbowMode();
    void closeByUser();
    void bodyPressed(QMouseEvent& event);

    AppState& state_;
    std::function<bool()> rainbowBoxTicked_;
    BodyDrag drag_{*this};
    QGroupBox* paletteFrame_;
    std::array<QRadioButton*, 2> paletteOptions_{};
    std::array<PictureBox*, 2> swatches_{};
    QCheckBox* inverseBox_;
};

}  // namespace lumivane
