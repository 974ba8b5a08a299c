/*
 * Checks the colour conversions in both directions: sRGB to linear light, linear light to OKLab,
 * and OKLCh to 8-bit colours. Known values fix the forward step, and round trips then show that
 * each inverse undoes it. The last test covers colours sRGB cannot show, where intoGamut may lower
 * the chroma only.
 */
#include "chance/Oklab.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumivane {
namespace {

// The reference values published with OKLab.
TEST(Oklab, PrimariesAndWhiteHaveTheirReferenceValues) {
    struct Case {
        LinearRgb rgb;
        Oklab lab;
    };
    const Case cases[] = {
        {{1, 1, 1}, {1.0, 0.0, 0.0}},
        {{1, 0, 0}, {0.627955, 0.224863, 0.125846}},
        {{0, 1, 0}, {0.866440, -0.233888, 0.179498}},
        {{0, 0, 1}, {0.452014, -0.032457, -0.311528}},
    };
    for (const Case& c : cases) {
        const Oklab lab = oklabOf(c.rgb);
        EXPECT_NEAR(lab.L, c.lab.L, 1e-5);
        EXPECT_NEAR(lab.a, c.lab.a, 1e-5);
        EXPECT_NEAR(lab.b, c.lab.b, 1e-5);
        const LinearRgb back = linearOf(lab);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-6);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-6);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-6);
    }
}

TEST(Oklab, EveryEightBitColourComesBackThroughOklch) {
    // Steps of 15 meet both ends, since 17 × 15 = 255: 18 values a channel, 5832 colours in all.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                const RgbColor c{r, g, b};
                ASSERT_EQ(rgbOf(oklchOf(c)), c) << r << " " << g << " " << b;
            }
}

TEST(Oklab, SrgbCurveIsItsOwnInverse) {
    for (double x = 0; x <= 1; x += 0.01) {
        // The three channels get different values, so a mix-up between them would show.
        const Srgb s = srgbOf(linearOf(Srgb{x, x / 2, 1 - x}));
        EXPECT_NEAR(s.r, x, 1e-12);
        EXPECT_NEAR(s.g, x / 2, 1e-12);
        EXPECT_NEAR(s.b, 1 - x, 1e-12);
    }
}

TEST(Oklab, GamutTakesChromaAwayAndKeepsLightnessAndHue) {
    const Oklch inside{0.6, 0.05, 200};
    const Oklch kept = intoGamut(inside);
    EXPECT_EQ(kept.C, inside.C);

    for (const double h : {0.0, 60.0, 150.0, 265.0}) {
        SCOPED_TRACE(h);
        const Oklch loud{0.7, 0.4, h};
        // Without a start outside the gamut, the checks below would say nothing about the
        // reduction.
        ASSERT_FALSE(inGamut(linearOf(oklabOf(loud))));
        const Oklch shown = intoGamut(loud);
        EXPECT_TRUE(inGamut(linearOf(oklabOf(shown))));
        EXPECT_LT(shown.C, loud.C);
        EXPECT_GT(shown.C, 0.05);  // no more taken than needed
        // A chroma just 0.002 higher falls outside again, so the result lies within 0.002 of the
        // gamut's edge.
        EXPECT_FALSE(inGamut(linearOf(oklabOf(Oklch{0.7, shown.C + 0.002, h}))));
        EXPECT_EQ(shown.L, loud.L);
        EXPECT_EQ(shown.h, loud.h);
        // The 8-bit colour keeps its lightness and hue.
        const Oklch eight = oklchOf(rgbOf(loud));
        EXPECT_NEAR(eight.L, 0.7, 0.005);
        // The remainder measures round the wheel: 359.5 against 0 counts as -0.5, not 359.5.
        EXPECT_NEAR(std::remainder(eight.h - h, 360.0), 0, 2.0);
    }
    // Lightness above 1 ends as white and below 0 as black, even with chroma 0.3.
    EXPECT_EQ(rgbOf(Oklch{1.2, 0.3, 40}), (RgbColor{255, 255, 255}));
    EXPECT_EQ(rgbOf(Oklch{-0.1, 0.3, 40}), (RgbColor{0, 0, 0}));
}

}  // namespace
}  // namespace lumivane
