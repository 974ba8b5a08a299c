#include "platform/AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace lumivane {
namespace {

// The drawing on a 256-unit square; data/icons/org.lumivane.Lumivane.svg
// spells out the same shapes with the same numbers.
constexpr double kFlagLeft = 44;
constexpr double kFlagRight = 240;
constexpr double kFlagTop = 40;
constexpr double kStripeHeight = 28;
// The edges' control points: a third and two thirds across, pulled up and down.
constexpr double kControl1 = 109;
constexpr double kControl2 = 175;
constexpr double kWave = 30;

const std::array<QColor, 6>& kStripes = kIconRainbow;

// The waving cloth from the edge at height top down to the flag's bottom edge.
QPainterPath clothFrom(double top) {
    const double bottom = kFlagTop + kStripeHeight * kStripes.size();
    const double c1 = kControl1;
    const double c2 = kControl2;
    QPainterPath path({kFlagLeft, top});
    path.cubicTo(c1, top - kWave, c2, top + kWave, kFlagRight, top);
    path.lineTo(kFlagRight, bottom);
    path.cubicTo(c2, bottom + kWave, c1, bottom - kWave, kFlagLeft, bottom);
    path.closeSubpath();
    return path;
}

}  // namespace

QImage drawnIcon(int size, const std::function<void(QPainter&)>& draw) {
    if (size < 1) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kIconUnits, size / kIconUnits);
    draw(p);
    return image;
}

QImage appIconImage(int size) {
    return drawnIcon(size, [](QPainter& p) {
        p.setPen(Qt::NoPen);

        // Each stripe reaches down to the bottom edge and the next one covers
        // the rest, so no seam of the background shows between them.
        for (std::size_t k = 0; k < kStripes.size(); ++k) {
            p.setBrush(kStripes[k]);
            p.drawPath(clothFrom(kFlagTop + kStripeHeight * k));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 110), 4));
        p.drawPath(clothFrom(kFlagTop));

        // The pole and its gilt knob.
        p.setPen(QPen(QColor(0, 0, 0), 4));
        p.setBrush(QColor(128, 128, 128));
        p.drawRect(QRectF(30, 20, 14, 224));
        p.setBrush(QColor(216, 168, 0));
        p.drawEllipse(QPointF(37, 18), 12, 12);
    });
}

std::vector<QImage> appIconImages() {
    std::vector<QImage> images;
    for (const int size : kAppIconSizes) images.push_back(appIconImage(size));
    return images;
}

QIcon iconOf(const std::vector<QImage>& images) {
    QIcon icon;
    for (const QImage& image : images) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QIcon appIcon() { return iconOf(appIconImages()); }

}  // namespace lumivane
