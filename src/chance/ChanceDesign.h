#pragma once
#include <cstdint>

#include "model/Design.h"

namespace lumivane {

// A design made by chance: the same seed gives the same design, byte for
// byte, on every machine. Any pattern (Background, a plain colour, half as
// often as each other), orientation (diamonds upright only: lying on a wide
// tile they narrow to slivers), slant, mid position and rainbow mode;
// colours chosen together (chance/ChancePalette.h); tiles across and down in
// about the proportion of a wide screen, so the picture reads as a
// wallpaper; no texts and no borders. The picture window keeps the start-up
// place and size.
Design chanceDesign(std::uint64_t seed);

// The ranges it draws from.
inline constexpr int kChanceMostTilesAcross = 6;
inline constexpr int kChanceMostFanTilesAcross = 3;  // Sandglass, Crossing Pleats
inline constexpr int kChanceMostTilesDown = 4;
// One design in this many uses rainbow colours.
inline constexpr int kChanceRainbowOneIn = 10;

}  // namespace lumivane
