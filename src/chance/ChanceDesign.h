#pragma once
#include <cstdint>

#include "model/Design.h"

namespace lumivane {

// A design made by chance: the same seed gives the same design, byte for
// byte, on every machine. Any pattern, orientation, slant, mid position and
// rainbow mode; colours chosen together (chance/ChancePalette.h); tiles
// across and down in about the proportion of a wide screen, so the picture
// reads as a wallpaper; no texts and no borders. The picture window keeps
// the start-up place and size.
Design chanceDesign(std::uint64_t seed);

// The ranges it draws from.
inline constexpr int kChanceMostTilesAcross = 6;
inline constexpr int kChanceMostTilesDown = 4;
// One design in this many uses rainbow colours.
inline constexpr int kChanceRainbowOneIn = 8;

}  // namespace lumivane
