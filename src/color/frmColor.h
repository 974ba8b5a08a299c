#pragma once
#include <QWidget>
#include <array>

#include "color/PaletteTable.h"
#include "model/AppState.h"
#include "platform/widgets/BodyDrag.h"

class QLabel;

namespace lumivane {

class PictureBox;
class Slider;
class frmMain;

// The colour picker: a captionless tool window beside the console with its
// own title strip and close button, the palette, its dark copy, the colour
// bar and a slider panel that the colour bar folds and unfolds. Every pick is
// written straight into the design.
class frmColor : public QWidget {
    Q_OBJECT
public:
    // The window's own frame around its client area, pixels.
    static constexpr int kFrame = 3;
    static constexpr int kClientWidth = 101;
    static constexpr int kFoldedOuterHeight = 152 + 9 + 6;
    static constexpr int kPanelHeight = 63;

    frmColor(AppState& state, const PaletteTable& palette);

    // The console whose colour boxes and labels follow the picks, and beside
    // which the window stands.
    void attachConsole(frmMain& console) { console_ = &console; }

    // Shows the window, creating it afresh first when it was closed.
    void showPicker();
    // Hides the window; it stays as it is for the next showing.
    void hidePicker() { hide(); }
    // Closes the window: the next showing creates it afresh beside the console.
    void unload();
    bool isLoaded() const { return loaded_; }

    void PointPickerAt(int target, int index);
    void SetPaletteEnabled(bool enabled);
    bool paletteEnabled() const { return paletteEnabled_; }

    // A click on the console's colour box `index` (0..2).
    void consoleColorBoxClicked(int index);

    // Folded (-1) or unfolded (+1) slider panel.
    int panelSign() const { return panelSign_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void load();
    void layoutControls();
    void showColor(RgbColor color);
    void setSliders(RgbColor color, bool enabled);
    void paletteClicked();
    void sliderMoved(int index);
    void colorBarClicked();
    void drawCloseButton(bool pressed);
    void paintConsoleBox(int index);
    // A child's place given in pixels of the client area.
    QRect clientRect(int left, int top, int width, int height) const;

    AppState& state_;
    const PaletteTable& palette_;
    frmMain* console_ = nullptr;
    BodyDrag drag_{*this};

    PictureBox* imgHide_;
    PictureBox* picPalette_;
    PictureBox* picPaletteDark_;
    PictureBox* picColor_;
    QWidget* picture1_;
    std::array<Slider*, 3> sliColor_{};
    std::array<QLabel*, 3> lblColor_{};

    bool loaded_ = false;
    bool paletteEnabled_ = false;
    float mouseDownX_ = 0.0f;
    float mouseDownY_ = 0.0f;
    int panelSign_ = -1;
};

}  // namespace lumivane
