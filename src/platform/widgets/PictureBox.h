#pragma once
#include <QWidget>
#include <cstdint>

#include "platform/QImageSurface.h"

namespace lumivane {

// A picture box with persistent drawing: whatever is drawn goes into the
// image of its surface, and painting shows that image inside an optional
// sunken border. Mouse positions are reported in the widget's own (logical)
// pixels, from the drawing area's top-left corner.
//
// With device pixels on, the surface has one pixel per pixel of the screen:
// the drawing area's size times the screen's device pixel ratio, each side
// rounded to the nearest pixel. On an unscaled screen that is the drawing
// area's size, as without.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSunkenBorder = 2;

    explicit PictureBox(QWidget* parent = nullptr, int borderWidth = kSunkenBorder, RgbColor backColor = {192, 192, 192});

    QImageSurface& surface() { return surface_; }
    const QImageSurface& surface() const { return surface_; }
    int borderWidth() const { return border_; }

    // Sets the back colour, clearing the drawing to it, and repaints.
    void setBackColor(RgbColor color);
    // Places and sizes the box, border included. A new size clears the
    // drawing at once, so the box can be drawn on before it is shown.
    void place(const QRect& outer);
    // Places the box so that its drawing area is width × height pixels.
    void setInnerGeometry(int left, int top, int width, int height);

    // Draws at the screen's own pixels from now on; the drawing is cleared
    // when that changes the surface's size.
    void setDevicePixels(bool on);
    // Surface pixels to one logical pixel: the screen's device pixel ratio
    // with device pixels on, else 1.
    double pixelRatio() const;

    // Takes the keyboard by Tab and by a click, shows the focus mark while it
    // has it, and Space or Enter act as a click at the drawing area's middle.
    void setKeyboardControl(bool on);

signals:
    void pressed(Qt::MouseButton button, QPointF at, Qt::MouseButtons buttons);
    void released(Qt::MouseButton button, QPointF at);
    // A left press and release inside the box; with keyboard control, Space
    // or Enter too, at the drawing area's middle.
    void clicked(QPointF at);
    // Space or Enter, right after the click they make.
    void keyPressed();
    // The box moved to a screen of another device pixel ratio: with device
    // pixels on, the surface took its new size and was cleared.
    void pixelRatioChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Whether painting shows the focus mark now: while the box has the keyboard.
    virtual bool focusMarked() const;

private:
    QPointF surfacePoint(const QPointF& widgetPoint) const;
    void fitSurface(QSize outer);

    int border_;
    bool devicePixels_ = false;
    double ratio_ = 1;  // the ratio the surface was last sized for
    QImageSurface surface_;
    bool leftDown_ = false;
};

}  // namespace lumivane
