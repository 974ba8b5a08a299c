#include "chance/ChanceDesign.h"

#include <algorithm>

#include "chance/ChanceNumbers.h"
#include "chance/ChancePalette.h"
#include "model/PatternKind.h"

namespace lumivane {
namespace {

constexpr int kBackground = static_cast<int>(PatternKind::Background);

}  // namespace

Design chanceDesign(std::uint64_t seed) {
    ChanceNumbers numbers(seed);
    Design d;  // the start-up place, empty texts, no borders
    // Every kind twice as likely as Background, a plain colour.
    const int slot = static_cast<int>(numbers.below(2 * patternKindCount - 1));
    d.pattern = static_cast<std::int16_t>(slot < 2 * kBackground ? slot / 2 : (slot + 1) / 2);
    const PatternKind kind = static_cast<PatternKind>(d.pattern);
    d.orientation = numbers.chance(1, 2) ? 1 : -1;
    // A diamond lying on a wide tile narrows to a sliver: diamonds stand upright.
    if (kind == PatternKind::Diamond || kind == PatternKind::VagueDiamond) d.orientation = 1;
    // Upright or level bands are the calm ones: a third stay so.
    d.slant = static_cast<std::int16_t>(numbers.chance(1, 3) ? 0 : numbers.between(-10, 10));
    // Mostly near the middle, the ends still reached. The sharp-edged shapes
    // take their size from it: below the middle they shrink to dots.
    const bool shape = kind == PatternKind::Ellipse || kind == PatternKind::Sphere || kind == PatternKind::Diamond;
    d.midPosition = static_cast<std::int16_t>(shape ? 10 + numbers.below(6) + numbers.below(6)
                                                    : numbers.below(11) + numbers.below(11));
    // The fans of Sandglass and Crossing Pleats turn busy in many tiles.
    const bool fan = kind == PatternKind::Sandglass || kind == PatternKind::CrossingPleats;
    d.repeatX = static_cast<std::int16_t>(numbers.between(1, fan ? kChanceMostFanTilesAcross : kChanceMostTilesAcross));
    // About as many tiles down as a 16:9 screen has room for across.
    const int down = (d.repeatX * 9 + 8) / 16 + numbers.between(-1, 1);
    d.repeatY = static_cast<std::int16_t>(std::clamp(down, 1, kChanceMostTilesDown));
    d.rainbowMode = static_cast<std::int16_t>(numbers.chance(1, kChanceRainbowOneIn) ? numbers.between(1, 4) : 0);
    // Sandglass leaves two triangles black unless rainbow colours fill them.
    d.colors = drawPalette(numbers, kind == PatternKind::Sandglass && d.rainbowMode == 0).colors;
    return d;
}

}  // namespace lumivane
