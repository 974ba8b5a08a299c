#include "console/RainbowSwatch.h"

#include "model/Numeric.h"
#include "model/RainbowMode.h"
#include "render/RainbowColor.h"

namespace lumivane {

void drawRainbowSwatch(Surface& surface, std::int16_t palette, bool inverted) {
    const RainbowChoice choice{palette == 0 ? std::int16_t{0} : std::int16_t{1}, inverted ? std::int16_t{1} : std::int16_t{0}};
    const auto ramp = rainbowRamp(encodeRainbowMode(true, choice));
    // Six stretches of ten columns; column 60 is the last colour itself.
    constexpr std::int32_t stretch = (kRainbowSwatchWidth - 1) / 6;
    surface.setDrawWidth(1);
    for (std::int32_t x = 0; x < kRainbowSwatchWidth; ++x) {
        const std::int32_t i = x / stretch < 6 ? x / stretch : 5;
        const std::int32_t k = x - i * stretch;
        const RgbColor& from = ramp[static_cast<std::size_t>(i)];
        const RgbColor& to = ramp[static_cast<std::size_t>(i + 1)];
        const auto mix = [&](std::int32_t a, std::int32_t z) {
            return rnd(a + static_cast<double>(z - a) * k / stretch);
        };
        const RgbColor c{mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
        surface.line({x, 0}, {x, kRainbowSwatchHeight - 1}, c);
    }
}

}  // namespace lumivane
