/*
 * Converts colours both ways, clamping first because QColor becomes invalid when a component is
 * out of range: 300 goes in as 255.
 */
#include "platform/QtColor.h"

#include <algorithm>

namespace lumivane {

QColor toQColor(const RgbColor& color) {
    const auto c = [](std::int32_t v) { return std::clamp<std::int32_t>(v, 0, 255); };
    return QColor(c(color.red), c(color.green), c(color.blue));
}

RgbColor rgbOf(const QColor& color) { return {color.red(), color.green(), color.blue()}; }

}  // namespace lumivane
