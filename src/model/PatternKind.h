#pragma once
#include <cstdint>
#include <string_view>

namespace lumivane {

// The values of Design::pattern, named after the console's option captions.
enum class PatternKind : std::int16_t {
    PlainGradation = 0,
    VagueEllipse = 1,
    Ellipse = 2,
    FilledSquare = 3,
    CrossingPleats = 4,
    Background = 5,
    VagueSphere = 6,
    Sphere = 7,
    Sandglass = 8,
    Wave = 9,
    VagueDiamond = 10,
    Diamond = 11,
};

inline constexpr int patternKindCount = 12;

// The caption of a pattern option; empty for a value outside 0..11.
std::string_view patternCaption(int pattern);

}  // namespace lumivane
