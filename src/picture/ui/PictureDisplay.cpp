#include "picture/ui/PictureDisplay.h"

#include <QDropEvent>
#include <QFocusEvent>
#include <QMimeData>
#include <QPainter>
#include <cmath>

#include "picture/ui/TextLabel.h"
#include "platform/widgets/FocusMark.h"

namespace lumivane {

PictureDisplay::PictureDisplay(QWidget* parent) : PictureBox(parent, 0, RgbColor{0, 0, 0}) {
    setObjectName(QStringLiteral("picShow"));
    surface().setPenStyle(PenStyle::InsideSolid);
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureDisplay::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason) {
        // The window keys brought the window up: that is the keyboard too;
        // else coming back with its window keeps what the focus was.
        if (takeKeyboardActivation(*window())) keyboardFocus_ = true;
    } else if (reason != Qt::PopupFocusReason) {
        keyboardFocus_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    }
    PictureBox::focusInEvent(event);
}

bool PictureDisplay::focusMarked() const { return keyboardFocus_ && PictureBox::focusMarked(); }

bool PictureDisplay::takes(const QDropEvent& event) const {
    // Other drags are turned away before the refusal is asked; with no refusal set, a label may
    // drop at any point.
    if (!event.mimeData()->hasFormat(TextLabel::dragFormat())) return false;
    return !(refuses_ && refuses_(event.position().toPoint()));
}

void PictureDisplay::showDragOutline(const QRect& outline) {
    if (outline == outline_) return;
    // The old place is painted again too, which wipes the old dots.
    update(outline_);
    outline_ = outline;
    update(outline_);
}

void PictureDisplay::hideDragOutline() {
    if (outline_.isNull()) return;
    update(outline_);
    outline_ = QRect();
}

void PictureDisplay::holdPainting(bool hold) {
    held_ = hold;
    if (!hold) update();
}

// The display has no border: a pixel of the picture is a point of the widget.
void PictureDisplay::showPixels(const PixelRect& pixels) {
    // Picture pixels are the screen's: the logical points that cover them,
    // rounded outwards.
    const double r = pixelRatio();
    // At ratio 1.5, pixels 10 to 15 become points 6 (from 6.67) to 10, a width of 4.
    const auto down = [r](int v) { return static_cast<int>(std::floor(v / r)); };
    const auto up = [r](int v) { return static_cast<int>(std::ceil(v / r)); };
    const int left = down(pixels.left);
    const int top = down(pixels.top);
    update(QRect(left, top, up(pixels.left + pixels.width) - left, up(pixels.top + pixels.height) - top));
}

void PictureDisplay::paintEvent(QPaintEvent* event) {
    if (held_) return;
    PictureBox::paintEvent(event);
    if (outline_.isNull()) return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // A one-wide pen draws a pixel beyond the rectangle's size, outside the area that
    // update(outline_) repaints.
    painter.drawRect(outline_.adjusted(0, 0, -1, -1));
}

void PictureDisplay::dragEnterEvent(QDragEnterEvent* event) {
    // Entered even where it refuses: the refusal may end further on.
    if (!event->mimeData()->hasFormat(TextLabel::dragFormat())) return;
    event->acceptProposedAction();
    emit draggedOver(event->position());
}

void PictureDisplay::dragMoveEvent(QDragMoveEvent* event) {
    // Sent where the drop is refused as well, so the outline keeps following the pointer.
    if (event->mimeData()->hasFormat(TextLabel::dragFormat())) emit draggedOver(event->position());
    if (takes(*event)) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void PictureDisplay::dropEvent(QDropEvent* event) {
    if (!takes(*event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit labelDropped(event->position());
}

}  // namespace lumivane
