#include "chance/ChancePalette.h"

#include <algorithm>

namespace lumivane {
namespace {

// Thousandths drawn as whole numbers, so the plan is the same everywhere.
double thousandths(ChanceNumbers& numbers, int low, int high) { return numbers.between(low, high) / 1000.0; }

std::array<double, patternColorCount> drawLightness(ChanceNumbers& numbers, bool darkEnds) {
    const auto step = [&] { return thousandths(numbers, 130, 260); };
    if (darkEnds) {
        const double mid = thousandths(numbers, 500, 800);  // at least 0.18 above either end
        return {thousandths(numbers, 160, 320), mid, thousandths(numbers, 160, 320)};
    }
    switch (numbers.below(3)) {
        case 0: {  // rising from dark to light across the gradient
            const double first = thousandths(numbers, 200, 420);
            const double mid = first + step();
            return {first, mid, std::min(mid + step(), 0.92)};
        }
        case 1: {  // a light middle between darker ends
            const double mid = thousandths(numbers, 600, 900);
            return {mid - step(), mid, mid - step()};
        }
        default: {  // a dark middle between lighter ends
            const double mid = thousandths(numbers, 200, 450);
            return {std::min(mid + step(), 0.92), mid, std::min(mid + step(), 0.92)};
        }
    }
}

std::array<double, patternColorCount> drawHues(ChanceNumbers& numbers, Harmony harmony) {
    const double base = numbers.between(0, 359);
    switch (harmony) {
        case Harmony::Analogous: {
            const double step = numbers.between(18, 40) * (numbers.chance(1, 2) ? 1 : -1);
            return {base, base + step, base + 2 * step};
        }
        case Harmony::Complementary: {
            // The colour across the wheel stands at one end or in the middle.
            const double near = base + numbers.between(-12, 12);
            const double across = base + 180 + numbers.between(-10, 10);
            switch (numbers.below(3)) {
                case 0: return {base, near, across};
                case 1: return {across, near, base};
                default: return {base, across, near};
            }
        }
        case Harmony::Triadic: break;
    }
    const double turn = numbers.chance(1, 2) ? 120 : -120;
    return {base, base + turn, base + 2 * turn};
}

double wrapHue(double h) {
    while (h >= 360) h -= 360;
    while (h < 0) h += 360;
    return h;
}

// Yellow darkened turns to olive and mud: no wallpaper wants it.
bool muddy(const Oklch& c) { return c.h >= 70 && c.h <= 120 && c.L < 0.65 && c.C > 0.03; }

ChancePalette drawOnce(ChanceNumbers& numbers, bool darkEnds) {
    ChancePalette palette;
    palette.harmony = static_cast<Harmony>(numbers.below(harmonyCount));
    const std::array<double, patternColorCount> lightness = drawLightness(numbers, darkEnds);
    const std::array<double, patternColorCount> hues = drawHues(numbers, palette.harmony);
    // Muted, soft or vivid; hues far apart (across the wheel, or a triad)
    // clash when they are loud.
    static constexpr int moodLow[] = {30, 60, 100};
    static constexpr int moodHigh[] = {70, 120, 170};
    int mood = static_cast<int>(numbers.below(3));
    if (palette.harmony != Harmony::Analogous) mood = std::min(mood, 1);
    const int chroma = numbers.between(moodLow[mood], moodHigh[mood]);
    for (int i = 0; i < patternColorCount; ++i) {
        const double c = (chroma + numbers.between(-15, 15)) / 1000.0;
        palette.planned[i] = {lightness[i], std::max(c, 0.0), wrapHue(hues[i])};
        palette.colors[i] = rgbOf(palette.planned[i]);
    }
    return palette;
}

}  // namespace

ChancePalette drawPalette(ChanceNumbers& numbers, bool darkEnds) {
    // Drawn again while a colour is muddy; the numbers go on, so a seed
    // still gives one palette. After a few tries the last one stays.
    ChancePalette palette = drawOnce(numbers, darkEnds);
    for (int attempt = 1; attempt < 8; ++attempt) {
        if (std::none_of(palette.planned.begin(), palette.planned.end(), muddy)) break;
        palette = drawOnce(numbers, darkEnds);
    }
    return palette;
}

}  // namespace lumivane
