/*
 * Turns a fraction into a colour by finding its place on a seven-entry ramp and blending linearly
 * between the two neighbouring entries. The ramp is a copy of one of two constant palettes,
 * reversed for modes other than 1 and 3. A fraction that falls off the ramp leaves the caller's
 * colour as it was, so that colour must already hold a usable value.
 */
#include "render/RainbowColor.h"

#include "model/Numeric.h"

namespace lumivane {

const std::array<RgbColor, 7>& naturalRainbowPalette() {
    static const std::array<RgbColor, 7> palette = {{
        {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 128, 0},
        {0, 0, 255}, {0, 0, 128},   {128, 0, 128},
    }};
    return palette;
}

const std::array<RgbColor, 7>& vividRainbowPalette() {
    static const std::array<RgbColor, 7> palette = {{
        {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255},
        {0, 0, 255}, {255, 0, 255}, {255, 0, 0},
    }};
    return palette;
}

std::array<RgbColor, 7> rainbowRamp(std::int16_t rainbowMode) {
    const bool natural = rainbowMode == 3 || rainbowMode == 4;
    const bool normalOrder = rainbowMode == 1 || rainbowMode == 3;
    std::array<RgbColor, 7> ramp = natural ? naturalRainbowPalette() : vividRainbowPalette();
    if (!normalOrder) {
        // Three swaps reverse all seven entries, since the middle one stays in place; they act on
        // the copy, never on the shared palette.
        for (std::size_t i = 0; i < 3; ++i) std::swap(ramp[i], ramp[6 - i]);
    }
    return ramp;
}

void rainbowColor(std::int16_t rainbowMode, float f, RgbColor& channels) {
    // Six segments of 21 steps cover b = 0..125, so R6 itself is never reached.
    const float scaled = 128.0f * f;
    const std::int32_t b = rnd(static_cast<double>(scaled));
    if (b < 0 || b >= 126) return;
    const std::array<RgbColor, 7> ramp = rainbowRamp(rainbowMode);
    const std::int32_t i = b / 21;
    const std::int32_t c = 21 * i;
    const RgbColor& from = ramp[static_cast<std::size_t>(i)];
    const RgbColor& to = ramp[static_cast<std::size_t>(i + 1)];
    const auto mix = [&](std::int32_t a, std::int32_t z) {
        // For mode 1 and f = 0.25, b is 32, i is 1 and c is 21, so red goes 11/21 of the way from
        // 255 to 0 and gives 121.
        return rnd(a + static_cast<double>(z - a) * (b - c) / 21.0);
    };
    channels = {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

}  // namespace lumivane
