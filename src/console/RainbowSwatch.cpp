#include "console/RainbowSwatch.h"

#include <algorithm>

#include "model/Numeric.h"
#include "model/RainbowMode.h"
#include "render/RainbowColor.h"

namespace lumivane {

void drawRainbowSwatch(Surface& surface, std::int16_t palette, bool inverted) {
    const RainbowChoice choice{palette == 0 ? std::int16_t{0} : std::int16_t{1}, inverted ? std::int16_t{1} : std::int16_t{0}};
    const auto ramp = rainbowRamp(encodeRainbowMode(true, choice));
    // Six stretches of ten of the 61 columns; the last column is the last
    // colour itself. A wider surface runs the same ramp at finer steps.
    constexpr std::int32_t stretch = (kRainbowSwatchWidth - 1) / 6;
    const std::int32_t width = std::max(surface.scaleWidth(), 2);
    const std::int32_t height = std::max(surface.scaleHeight(), 1);
    surface.setDrawWidth(1);
    for (std::int32_t x = 0; x < width; ++x) {
        const double at = static_cast<double>(x) * (kRainbowSwatchWidth - 1) / (width - 1);
        const std::int32_t i = std::min(static_cast<std::int32_t>(at) / stretch, 5);
        const double k = at - i * stretch;
        const RgbColor& from = ramp[static_cast<std::size_t>(i)];
        const RgbColor& to = ramp[static_cast<std::size_t>(i + 1)];
        const auto mix = [&](std::int32_t a, std::int32_t z) { return rnd(a + static_cast<double>(z - a) * k / stretch); };
        const RgbColor c{mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
        surface.line({x, 0}, {x, height - 1}, c);
    }
}

}  // namespace lumivane
