#include "platform/widgets/EyedropperCursor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace lumivane {
namespace {

constexpr int kSide = 32;
const QPoint kTip(2, 29);

}  // namespace

QImage eyedropperImage() {
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn upright about the origin, then leant 45 degrees with the tip at the bottom left.
    p.translate(kTip.x() + 0.5, kTip.y() + 0.5);
    p.rotate(45.0);
    const auto outlined = [&p](const QPainterPath& path, const QColor& fill) {
        p.setPen(QPen(QColor(255, 255, 255), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(QColor(0, 0, 0), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(fill);
        p.drawPath(path);
    };
    // The glass tube, narrowing to the tip at the origin.
    QPainterPath tube;
    tube.moveTo(0, 0);
    tube.lineTo(-2.2, -5);
    tube.lineTo(-2.2, -22);
    tube.lineTo(2.2, -22);
    tube.lineTo(2.2, -5);
    tube.closeSubpath();
    outlined(tube, QColor(200, 230, 255));
    // A drop of colour inside the tube's lower end.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 40));
    p.drawRect(QRectF(-1.4, -9, 2.8, 6));
    // The collar and the rubber bulb.
    QPainterPath collar;
    collar.addRect(QRectF(-4, -25, 8, 3));
    outlined(collar, QColor(90, 90, 90));
    QPainterPath bulb;
    bulb.addRoundedRect(QRectF(-3.2, -34, 6.4, 9), 3, 3);
    outlined(bulb, QColor(40, 40, 40));
    return image;
}

QCursor eyedropperCursor() { return QCursor(QPixmap::fromImage(eyedropperImage()), kTip.x(), kTip.y()); }

}  // namespace lumivane
