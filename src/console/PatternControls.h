#pragma once
#include <cstdint>
#include <string>

namespace lumivane {

// Ranges of the console's five sliders; whole positions throughout.
struct SliderRange {
    int minimum;
    int maximum;
    int smallStep;
    int largeStep;
    int tickSpacing;
    int initial;
};

inline constexpr SliderRange kHumpRange{0, 20, 1, 2, 2, 10};
inline constexpr SliderRange kSlantRange{0, 10, 1, 1, 1, 0};
inline constexpr SliderRange kHorRepRange{1, 10, 1, 1, 1, 1};
inline constexpr SliderRange kVerRepRange{1, 6, 1, 1, 1, 6};

// The upright repetition slider has its minimum at the top, so position 1
// means six rows and position 6 one row.
constexpr int repeatYFromSlider(int position) { return 7 - position; }
constexpr int verRepPositionFor(std::int16_t repeatY) { return 7 - repeatY; }

// The slant is the upper slider's position less the lower one's.
constexpr int slantFromSliders(int upper, int lower) { return upper - lower; }

// A space, the tiles across, " × ", the tiles down: " 1 × 1" (UTF-8).
std::string repetitionReadout(std::int16_t repeatX, std::int16_t repeatY);

}  // namespace lumivane
