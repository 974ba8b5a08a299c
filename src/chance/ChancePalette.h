#pragma once
#include <array>

#include "chance/ChanceNumbers.h"
#include "chance/Oklab.h"
#include "model/Design.h"

namespace lumivane {

// How a palette's hues stand to one another on the colour wheel.
enum class Harmony {
    Analogous,      // three neighbouring hues, 18 to 40 degrees apart
    Complementary,  // two colours of one hue, the third across the wheel, held softer
    Triadic,        // three hues a third of the wheel apart, held softer
};
inline constexpr int harmonyCount = 3;

// The lightness between neighbouring colours (left or centre and mid, mid
// and right or brim) differs by at least this much in OKLab, measured on the
// 8-bit colours: enough for the gradient to read as light and shade, not as
// one flat tone, whatever the hues. The plan keeps kPlannedLightnessStep, so
// that rounding to 8 bits can never take a step below it.
inline constexpr double kMinLightnessStep = 0.12;
inline constexpr double kPlannedLightnessStep = 0.125;

struct ChancePalette {
    Harmony harmony = Harmony::Analogous;
    std::array<Oklch, patternColorCount> planned{};  // before the gamut took chroma away
    std::array<RgbColor, patternColorCount> colors{};
};

// Three pattern colours chosen together: the harmony, a lightness plan
// (rising, a light middle or a dark middle) keeping the steps above, and a
// chroma for the palette's mood (muted, soft or vivid), each colour then
// brought into sRGB by taking chroma away. With darkEnds the first and last
// colours are dark and the middle light, for a pattern that leaves black
// beside them (Sandglass without rainbow colours). A palette with a dark
// yellow (olive, mud) is drawn again.
ChancePalette drawPalette(ChanceNumbers& numbers, bool darkEnds = false);

}  // namespace lumivane
