/*
 * Fills a window's rectangle and then draws its four edge lines, in the colours of the window's
 * own palette.
 */
#include "platform/widgets/RaisedFrame.h"

#include <QPainter>
#include <QWidget>

namespace lumivane {

void paintRaisedFrame(QPainter& painter, const QWidget& window) {
    const QRect r = window.rect();
    const QPalette& palette = window.palette();
    painter.fillRect(r, palette.color(QPalette::Window));
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn after the light lines, the shadow takes the corners both touch, bottom left and top
    // right.
    painter.setPen(palette.color(QPalette::Shadow));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace lumivane
