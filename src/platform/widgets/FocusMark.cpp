#include "platform/widgets/FocusMark.h"

#include <QPainter>
#include <QPen>

namespace lumivane {

void paintFocusMark(QPainter& painter, const QRect& area) {
    if (area.width() < 2 || area.height() < 2) return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // A cosmetic pen keeps the dots one screen pixel apart at any scale.
    QPen white(Qt::white, 0);
    painter.setPen(white);
    const QRect inside = area.adjusted(0, 0, -1, -1);
    painter.drawRect(inside);
    QPen dots(Qt::black, 0, Qt::CustomDashLine);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.drawRect(inside);
    painter.restore();
}

}  // namespace lumivane
