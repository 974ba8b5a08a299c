#include "about/ui/AboutBoxIcons.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace lumivane {
namespace {

// The tile's inner area, where the bands go.
constexpr int kInnerLeft = 4;
constexpr int kInnerTop = 4;
constexpr int kInnerSize = 22;

// Band colours from the top down; rows between two stops blend them.
constexpr std::array<std::array<int, 3>, 7> kStops = {{
    {255, 0, 0}, {255, 136, 0}, {255, 232, 0}, {0, 200, 0}, {0, 160, 255}, {0, 0, 224}, {144, 0, 208},
}};

QColor bandColor(int row) {
    const double t = static_cast<double>(row) / (kInnerSize - 1) * (kStops.size() - 1);
    const std::size_t i = std::min(static_cast<std::size_t>(t), kStops.size() - 2);
    const double f = t - static_cast<double>(i);
    const auto mix = [&](int k) {
        return static_cast<int>(kStops[i][k] + (kStops[i + 1][k] - kStops[i][k]) * f + 0.5);
    };
    return QColor(mix(0), mix(1), mix(2));
}

}  // namespace

QImage infoIcon(IconStage stage) {
    QImage image(kInfoIconSize, kInfoIconSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);

    const int outer = kInnerSize + 4;  // frame: a black line and a white mat
    const int left = kInnerLeft - 2;
    const int top = kInnerTop - 2;
    // A soft shadow to the lower right, then the black frame and the white mat.
    p.fillRect(left + 2, top + 2, outer, outer, QColor(128, 128, 128));
    p.fillRect(left, top, outer, outer, Qt::black);
    p.fillRect(left + 1, top + 1, outer - 2, outer - 2, Qt::white);

    const int firstRow = stage == IconStage::Full ? 0 : stage == IconStage::Half ? kInnerSize / 2 : kInnerSize;
    for (int row = firstRow; row < kInnerSize; ++row) {
        p.setPen(bandColor(row));
        p.drawLine(kInnerLeft, kInnerTop + row, kInnerLeft + kInnerSize - 1, kInnerTop + row);
    }
    return image;
}

}  // namespace lumivane
