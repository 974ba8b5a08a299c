/*
 * Keeps a drawing in an off-screen surface, paints it inside an optional border and turns mouse
 * and key input into signals. Size changes from place, resize events, setDevicePixels or a new
 * screen all go through fitSurface, which records the ratio and resizes the surface only when its
 * pixel size differs. Painting uses that recorded ratio, so the picture is shown at the scale its
 * surface was sized for.
 */
#include "platform/widgets/PictureBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "model/DevicePixels.h"
#include "platform/SurfaceShowing.h"
#include "platform/widgets/FocusMark.h"

namespace lumivane {

PictureBox::PictureBox(QWidget* parent, int borderWidth, RgbColor backColor)
    : QWidget(parent), border_(std::max(borderWidth, 0)), surface_(1, 1, backColor) {
    // Qt no longer erases the background before a paint, so paintEvent has to cover the whole box
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColor(RgbColor color) {
    surface_.setBackColor(color);
    update();
}

void PictureBox::place(const QRect& outer) {
    // Qt holds back the resize event of a hidden widget, so the surface is sized here; the later
    // event finds the size unchanged and keeps the drawing.
    fitSurface(outer.size());
    setGeometry(outer);
}

void PictureBox::setInnerGeometry(int left, int top, int width, int height) {
    place(QRect(left, top, width + 2 * border_, height + 2 * border_));
}

void PictureBox::setDevicePixels(bool on) {
    devicePixels_ = on;
    fitSurface(size());
}

double PictureBox::pixelRatio() const { return devicePixels_ ? devicePixelRatioF() : 1.0; }

void PictureBox::fitSurface(QSize outer) {
    ratio_ = pixelRatio();
    // At least one logical pixel a side, however thick the border. An outer width of 104 with
    // border 2 gives 100, or 150 surface pixels at ratio 1.5.
    const DeviceSize inner = devicePixelSize(std::max(outer.width() - 2 * border_, 1),
                                            std::max(outer.height() - 2 * border_, 1), ratio_);
    if (inner.width != surface_.scaleWidth() || inner.height != surface_.scaleHeight())
        surface_.resize(inner.width, inner.height);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (border_ > 0) {
        // A sunken edge: dark at the top and left, light at the bottom and right.
        const QRect r = rect();
        // Each fill leaves a one-pixel line of an earlier one showing: in a 10 by 10 box, Mid
        // covers 0 to 8 and leaves row and column 9 light.
        painter.fillRect(r, palette().color(QPalette::Light));
        painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, r.height() - 1), palette().color(QPalette::Mid));
        if (border_ > 1) {
            painter.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, r.height() - 2),
                             palette().color(QPalette::Midlight));
            painter.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 3, r.height() - 3),
                             palette().color(QPalette::Shadow));
        }
    }
    // Straight into the window's image where a pixel of the surface is one of
    // the screen's.
    if (ratio_ != 1.0 || !showInPlace(painter, surface_, QPoint(border_, border_), event->region())) {
        QImage image = surface_.image();
        // One image pixel to each device pixel; without device pixels Qt enlarges it.
        image.setDevicePixelRatio(ratio_);
        painter.drawImage(QPointF(border_, border_), image);
    }
    // The mark over the picture, however it was put there.
    if (focusMarked())
        paintFocusMark(painter, rect().adjusted(border_, border_, -border_, -border_));
}

// Code can give focus to a box without a focus policy; it shows no mark.
bool PictureBox::focusMarked() const { return hasFocus() && focusPolicy() != Qt::NoFocus; }

void PictureBox::setKeyboardControl(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus); }

void PictureBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Enter on the keypad carries the keypad modifier, which must not count as a held key.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (focusPolicy() != Qt::NoFocus && plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        const QPointF middle(std::max(width() - 2 * border_, 1) / 2.0, std::max(height() - 2 * border_, 1) / 2.0);
        emit clicked(middle);
        emit keyPressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void PictureBox::resizeEvent(QResizeEvent*) { fitSurface(size()); }

bool PictureBox::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // Sent to every widget of a window that went to another screen.
    if (event->type() == QEvent::ScreenChangeInternal && devicePixels_ && pixelRatio() != ratio_) {
        fitSurface(size());
        update();
        // Sent after the fitting, so a listener can redraw at the new size.
        emit pixelRatioChanged();
    }
    return handled;
}

// Points on the border fall outside the drawing area: (0, 0) with border 2 gives (-2, -2).
QPointF PictureBox::surfacePoint(const QPointF& p) const { return p - QPointF(border_, border_); }

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftDown_ = true;
    emit pressed(event->button(), surfacePoint(event->position()), event->buttons());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = surfacePoint(event->position());
    emit released(event->button(), at);
    // A click needs a left press that began here; the release may be on the border too.
    if (event->button() == Qt::LeftButton && leftDown_) {
        leftDown_ = false;
        if (rect().contains(event->position().toPoint())) emit clicked(at);
    }
}

}  // namespace lumivane
