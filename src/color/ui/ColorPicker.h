#pragma once
#include <QWidget>
#include <array>
#include <functional>

#include "color/PaletteTable.h"
#include "model/AppState.h"
#include "platform/widgets/BodyDrag.h"

class QLabel;

namespace lumivane {

class PictureBox;
class Slider;

// The colour picker: a captionless tool window beside the console with its
// own title strip and close button, the palette, its dark copy, the colour
// bar and a slider panel that the colour bar folds and unfolds. Every pick is
// written straight into the design. Tab walks the palette, the colour bar,
// the sliders shown and the close button; on the palette the arrow keys move
// a mark from cell to cell and Space or Enter take its colour.
class ColorPicker : public QWidget {
    Q_OBJECT
public:
    // The window's own frame around its client area, pixels.
    static constexpr int kFrame = 3;
    static constexpr int kClientWidth = 101;
    static constexpr int kFoldedOuterHeight = 152 + 9 + 6;
    static constexpr int kPanelHeight = 63;

    ColorPicker(AppState& state, const PaletteTable& palette);

    // Where the window's top-left goes when it is created: beside the console.
    void setAnchor(std::function<QPoint()> anchor) { anchor_ = std::move(anchor); }
    // Back to the anchor, unless the user has moved the window since it was
    // created: the console's frame may become known only after the first showing.
    void followAnchor();

    // Shows the window, creating it afresh first when it was closed.
    void showPicker();
    // Hides the window; it stays as it is for the next showing.
    void hidePicker() { hide(); }
    // Closes the window: the next showing creates it afresh beside the console.
    void unload();
    // Marks the cell of `color` in the palette, when the window is loaded.
    void markColor(RgbColor color);

    void pointPickerAt(int target, int index);
    void setPaletteEnabled(bool enabled);
    bool paletteEnabled() const { return paletteEnabled_; }

    // A click on the console's colour box `index` (0..2).
    void consoleColorBoxClicked(int index);

    // Folded (-1) or unfolded (+1) slider panel.
    int panelSign() const { return panelSign_; }

signals:
    // A pick was written into pattern colour `index`; the console repaints its box.
    void patternColorWritten(int index);
    // The console's colour box `index` was chosen; its caption shows in bold.
    void patternColorChosen(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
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
    // Takes the colour of `cell` as a click on it does.
    void pickCell(PaletteCell cell);
    // The keyboard's mark on the palette: moved by the arrows, taken by Enter.
    void moveKeyCell(int dx, int dy);
    void showKeyCell(PaletteCell cell);
    void nameColorBar(RgbColor color);
    void sliderMoved(int index);
    void colorBarClicked();
    void drawCloseButton(bool pressed);
    void drawPalettes();
    void pixelRatioChanged();
    void paintConsoleBox(int index);
    // A child's place given in pixels of the client area.
    QRect clientRect(int left, int top, int width, int height) const;

    AppState& state_;
    const PaletteTable& palette_;
    std::function<QPoint()> anchor_;
    bool movedByUser_ = false;
    BodyDrag drag_{*this};

    PictureBox* closeButton_;
    PictureBox* palettePicture_;
    PictureBox* darkPalette_;
    PictureBox* colorBar_;
    QWidget* sliderPanel_;
    std::array<Slider*, 3> colorSliders_{};
    std::array<QLabel*, 3> valueLabels_{};

    bool loaded_ = false;
    bool paletteEnabled_ = false;
    float mouseDownX_ = 0.0f;
    float mouseDownY_ = 0.0f;
    int panelSign_ = -1;
    PaletteCell keyCell_{};
};

}  // namespace lumivane
