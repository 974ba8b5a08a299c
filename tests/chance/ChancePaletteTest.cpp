#include "chance/ChancePalette.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace lumivane {
namespace {

double hueApart(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

// A few seeds' palettes, exactly: the contrast rule at work (every step of
// lightness between neighbours at least 0.12), and the colours pinned so
// that a seed a user kept gives the same wallpaper after any change.
TEST(ChancePalette, SeedsGiveTheirPalettesWithTheLightnessSteps) {
    struct Case {
        std::uint64_t seed;
        Harmony harmony;
        std::array<RgbColor, 3> colors;
    };
    const Case cases[] = {
        // Three hues a third apart, soft; a light middle.
        {1, Harmony::Triadic, {RgbColor{178, 104, 57}, RgbColor{78, 206, 170}, RgbColor{115, 98, 181}}},
        // The same, muted, with a dark middle.
        {2, Harmony::Triadic, {RgbColor{71, 89, 69}, RgbColor{13, 27, 53}, RgbColor{112, 74, 72}}},
        // Neighbouring blues and greens, muted.
        {4, Harmony::Analogous, {RgbColor{101, 123, 131}, RgbColor{0, 57, 55}, RgbColor{69, 99, 83}}},
        // Vivid: the light pink in the middle keeps less than half its chroma in sRGB.
        {10, Harmony::Analogous, {RgbColor{206, 105, 178}, RgbColor{255, 189, 192}, RgbColor{213, 102, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        ChanceNumbers numbers(c.seed);
        const ChancePalette palette = drawPalette(numbers);
        EXPECT_EQ(palette.harmony, c.harmony);
        EXPECT_EQ(palette.colors, c.colors);
        for (int i = 0; i + 1 < 3; ++i)
            EXPECT_GE(std::abs(oklchOf(palette.colors[i]).L - oklchOf(palette.colors[i + 1]).L), kMinLightnessStep);
    }
}

// The hues stand as their harmony says.
TEST(ChancePalette, HuesFollowTheirHarmony) {
    int seen[harmonyCount] = {};
    for (std::uint64_t seed = 0; seed < 3000; ++seed) {
        ChanceNumbers numbers(seed);
        const ChancePalette p = drawPalette(numbers);
        const auto h = [&](int i) { return p.planned[static_cast<std::size_t>(i)].h; };
        ++seen[static_cast<int>(p.harmony)];
        switch (p.harmony) {
            case Harmony::Analogous:
                EXPECT_GE(hueApart(h(0), h(1)), 18);
                EXPECT_LE(hueApart(h(0), h(1)), 40);
                EXPECT_NEAR(hueApart(h(0), h(1)), hueApart(h(1), h(2)), 1e-9);
                break;
            case Harmony::Complementary: {
                // One pair within 12 degrees, the third across the wheel from both.
                const double apart[] = {hueApart(h(0), h(1)), hueApart(h(1), h(2)), hueApart(h(0), h(2))};
                int near = 0, across = 0;
                for (const double a : apart) {
                    near += a <= 12;
                    across += a >= 158;
                }
                EXPECT_EQ(near, 1) << seed;
                EXPECT_EQ(across, 2) << seed;
                // Opposite hues are held soft, so they do not clash.
                for (int i = 0; i < 3; ++i) EXPECT_LE(p.planned[static_cast<std::size_t>(i)].C, 0.135);
                break;
            }
            case Harmony::Triadic:
                EXPECT_NEAR(hueApart(h(0), h(1)), 120, 1e-9);
                EXPECT_NEAR(hueApart(h(1), h(2)), 120, 1e-9);
                // Three far hues are held soft, so they do not clash.
                for (int i = 0; i < 3; ++i) EXPECT_LE(p.planned[static_cast<std::size_t>(i)].C, 0.135);
                break;
        }
    }
    for (const int count : seen) EXPECT_GT(count, 800);
}

TEST(ChancePalette, DarkEndsStayDarkBesideALightMiddle) {
    for (std::uint64_t seed = 0; seed < 500; ++seed) {
        ChanceNumbers numbers(seed);
        const ChancePalette p = drawPalette(numbers, true);
        EXPECT_LE(p.planned[0].L, 0.32);
        EXPECT_LE(p.planned[2].L, 0.32);
        EXPECT_GE(p.planned[1].L, 0.5);
    }
}

}  // namespace
}  // namespace lumivane
