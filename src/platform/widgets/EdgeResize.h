#pragma once
#include <QPoint>
#include <QRect>

class QMouseEvent;
class QWidget;

namespace lumivane {

// Resizes a frameless window by the sizing border it draws itself. A press
// within `border` pixels of an edge (or near a corner, both edges) hands the
// resize to the window manager; where it refuses, the window follows the
// pointer by hand until the button is released. With no button down, the
// pointer over the border shows which way it resizes.
class EdgeResize {
public:
    EdgeResize(QWidget& window, int border) : window_(window), border_(border) {}

    // The edges a point of the window lies on; none inside the border.
    Qt::Edges edgesAt(QPoint at) const;
    // True when the press was on the border and a resize began.
    bool press(const QMouseEvent& event);
    // Follows the pointer during a resize by hand; with no button down, sets
    // the window's cursor to the resize arrows of the edges under it.
    void move(const QMouseEvent& event);
    void release() { edges_ = {}; }

private:
    void showCursorAt(QPoint at);

    QWidget& window_;
    int border_;
    Qt::Edges edges_;
    QPoint pressGlobal_;
    QRect startGeometry_;
};

}  // namespace lumivane
