#pragma once
#include <array>
#include <cstdint>

#include "model/RgbColor.h"

namespace lumivane {

// The two seven-colour palettes of the rainbow ramp, entries 0..6.
const std::array<RgbColor, 7>& naturalRainbowPalette();
const std::array<RgbColor, 7>& vividRainbowPalette();

// The ramp R0..R6 that a rainbowMode selects: natural exactly for 3 and 4,
// normal order exactly for 1 and 3.
std::array<RgbColor, 7> rainbowRamp(std::int16_t rainbowMode);

// Writes the rainbow colour at fraction f into `channels`, or leaves them
// untouched where the ramp has no colour (rnd(128 f) below 0 or 126 and up).
void rainbowColor(std::int16_t rainbowMode, float f, RgbColor& channels);

}  // namespace lumivane
