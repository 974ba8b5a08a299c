#pragma once
#include <cstdint>

#include "render/Surface.h"

namespace lumivane {

inline constexpr std::int32_t kRainbowSwatchWidth = 61;
inline constexpr std::int32_t kRainbowSwatchHeight = 13;

// Draws a smooth left-to-right ramp through the seven colours of one rainbow
// palette (0 natural, 1 vivid), in normal or inverted order, as upright
// one-pixel lines over the whole surface (61 × 13 pixels on an unscaled
// screen, more on a scaled one). The first and last columns show the ramp's
// end colours exactly.
void drawRainbowSwatch(Surface& surface, std::int16_t palette, bool inverted);

}  // namespace lumivane
