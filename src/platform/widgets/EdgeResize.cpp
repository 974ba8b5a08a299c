/*
 * Resizes a window by its border. press() finds the edges under the pointer and offers the resize
 * to the window manager; only on a refusal does it store the edges, pointer position and geometry
 * that move() works from. While edges_ is empty, move() changes no geometry, so release() clears
 * it to end a resize by hand.
 */
#include "platform/widgets/EdgeResize.h"

#include <QMouseEvent>
#include <algorithm>
#include <QWidget>
#include <QWindow>

namespace lumivane {

Qt::Edges EdgeResize::edgesAt(QPoint at) const {
    const int w = window_.width();
    const int h = window_.height();
    // Near a corner the border grabs both edges, as sizing frames do.
    const int corner = 4 * border_;
    Qt::Edges edges;
    const bool onLeft = at.x() < border_, onRight = at.x() >= w - border_;
    const bool onTop = at.y() < border_, onBottom = at.y() >= h - border_;
    if (!(onLeft || onRight || onTop || onBottom)) return edges;
    // With a border of 4, corner is 16. In a 200 × 100 window, (10, 2) is on the top edge and, as
    // 10 < 16, takes the left one too; (20, 2) takes the top alone.
    if (onLeft || ((onTop || onBottom) && at.x() < corner)) edges |= Qt::LeftEdge;
    if (onRight || ((onTop || onBottom) && at.x() >= w - corner)) edges |= Qt::RightEdge;
    if (onTop || ((onLeft || onRight) && at.y() < corner)) edges |= Qt::TopEdge;
    if (onBottom || ((onLeft || onRight) && at.y() >= h - corner)) edges |= Qt::BottomEdge;
    return edges;
}

bool EdgeResize::press(const QMouseEvent& event) {
    const Qt::Edges edges = edgesAt(event.position().toPoint());
    if (!edges || event.button() != Qt::LeftButton) return false;
    QWindow* handle = window_.windowHandle();
    if (handle && handle->startSystemResize(edges)) return true;
    edges_ = edges;
    pressGlobal_ = event.globalPosition().toPoint();
    startGeometry_ = window_.geometry();
    return true;
}

void EdgeResize::move(const QMouseEvent& event) {
    // Qt sends moves with no button down only to widgets that have mouse tracking on.
    if (event.buttons() == Qt::NoButton) return showCursorAt(event.position().toPoint());
    if (!edges_ || !(event.buttons() & Qt::LeftButton)) return;
    const QPoint d = event.globalPosition().toPoint() - pressGlobal_;
    // Each step starts from the geometry at the press, so a step cut short by the minimum size
    // does not shift the later ones.
    QRect g = startGeometry_;
    const int least = 2 * border_ + 1;
    // Keeps the moving edge `least` short of the opposite one. With a border of 4, least is 9;
    // QRect's right() is left + width - 1, so the width stays at 10 or more.
    if (edges_ & Qt::LeftEdge) g.setLeft(std::min(g.left() + d.x(), g.right() - least));
    if (edges_ & Qt::RightEdge) g.setRight(std::max(g.right() + d.x(), g.left() + least));
    if (edges_ & Qt::TopEdge) g.setTop(std::min(g.top() + d.y(), g.bottom() - least));
    if (edges_ & Qt::BottomEdge) g.setBottom(std::max(g.bottom() + d.y(), g.top() + least));
    window_.setGeometry(g);
}

void EdgeResize::showCursorAt(QPoint at) {
    const Qt::Edges e = edgesAt(at);
    const bool across = e & (Qt::LeftEdge | Qt::RightEdge);
    const bool down = e & (Qt::TopEdge | Qt::BottomEdge);
    if (across && down) {
        // Top left and bottom right lie on the falling diagonal; the other two corners take the
        // rising one.
        const bool falling = (e.testFlag(Qt::LeftEdge) && e.testFlag(Qt::TopEdge)) ||
                             (e.testFlag(Qt::RightEdge) && e.testFlag(Qt::BottomEdge));
        window_.setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    } else if (across) {
        window_.setCursor(Qt::SizeHorCursor);
    } else if (down) {
        window_.setCursor(Qt::SizeVerCursor);
    } else {
        window_.unsetCursor();
    }
}

}  // namespace lumivane
