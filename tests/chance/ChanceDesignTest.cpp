#include "chance/ChanceDesign.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "chance/ChancePalette.h"
#include "chance/Oklab.h"
#include "design/DesignCodec.h"
#include "model/ClampDesign.h"
#include "model/Defaults.h"
#include "model/PatternKind.h"

namespace lumivane {
namespace {

constexpr std::uint64_t kSeeds = 100000;

std::string bytesOf(const Design& d) {
    const auto encoded = encodeDesign(d);
    return encoded ? encoded->bytes : std::string();
}

// Every design by chance is one the design file keeps as it is and the
// validity rule leaves alone, in the ranges the console's controls offer,
// with no texts and no borders; together they reach every pattern, both
// orientations, every slant, mid position and rainbow mode.
TEST(ChanceDesign, EverySeedMakesAValidDesignAndAllChoicesAreReached) {
    std::set<int> patterns, orientations, slants, mids, rainbows, across, down;
    std::array<int, patternKindCount> perPattern{};
    const Design fresh;
    for (std::uint64_t seed = 0; seed < kSeeds; ++seed) {
        const Design d = chanceDesign(seed);
        const std::string bytes = bytesOf(d);
        ASSERT_FALSE(bytes.empty()) << seed;
        AppState read = startupState();
        ASSERT_TRUE(decodeDesign(bytes, read)) << seed;
        ASSERT_EQ(read.design, d) << seed;
        Design clamped = d;
        clampDesign(clamped);
        ASSERT_EQ(clamped, d) << seed;

        ASSERT_GE(d.pattern, 0);
        ASSERT_LT(d.pattern, patternKindCount);
        ASSERT_TRUE(d.orientation == 1 || d.orientation == -1);
        ASSERT_GE(d.slant, -10);
        ASSERT_LE(d.slant, 10);
        ASSERT_GE(d.midPosition, 0);
        ASSERT_LE(d.midPosition, 20);
        ASSERT_GE(d.repeatX, 1);
        ASSERT_LE(d.repeatX, kChanceMostTilesAcross);
        ASSERT_GE(d.repeatY, 1);
        ASSERT_LE(d.repeatY, kChanceMostTilesDown);
        ASSERT_GE(d.rainbowMode, 0);
        ASSERT_LE(d.rainbowMode, 4);
        ASSERT_EQ(d.textItems, fresh.textItems) << seed;
        ASSERT_EQ(d.borders, fresh.borders) << seed;
        ASSERT_EQ(d.pictureWidth, fresh.pictureWidth);
        ASSERT_EQ(d.pictureHeight, fresh.pictureHeight);

        // The contrast rule on the 8-bit colours themselves.
        for (int i = 0; i + 1 < patternColorCount; ++i) {
            const double step = std::abs(oklchOf(d.colors[i]).L - oklchOf(d.colors[i + 1]).L);
            ASSERT_GE(step, kMinLightnessStep) << "seed " << seed << " colours " << i << " and " << i + 1;
        }
        const auto kind = static_cast<PatternKind>(d.pattern);
        if (kind == PatternKind::Diamond || kind == PatternKind::VagueDiamond) {
            ASSERT_EQ(d.orientation, 1) << seed;
        }
        if (kind == PatternKind::Sandglass || kind == PatternKind::CrossingPleats) {
            ASSERT_LE(d.repeatX, kChanceMostFanTilesAcross) << seed;
        }
        ++perPattern[static_cast<std::size_t>(d.pattern)];
        patterns.insert(d.pattern);
        orientations.insert(d.orientation);
        slants.insert(d.slant);
        mids.insert(d.midPosition);
        rainbows.insert(d.rainbowMode);
        across.insert(d.repeatX);
        down.insert(d.repeatY);
    }
    EXPECT_EQ(patterns.size(), static_cast<std::size_t>(patternKindCount));
    // Background, a plain colour, half as often as each other kind (1 in 23).
    for (int k = 0; k < patternKindCount; ++k) {
        const double expected = kSeeds * (k == static_cast<int>(PatternKind::Background) ? 1.0 : 2.0) / 23;
        EXPECT_NEAR(perPattern[static_cast<std::size_t>(k)], expected, expected * 0.06) << patternCaption(k);
    }
    EXPECT_EQ(orientations.size(), 2u);
    EXPECT_EQ(slants.size(), 21u);
    EXPECT_EQ(mids.size(), 21u);
    EXPECT_EQ(rainbows.size(), 5u);
    EXPECT_EQ(across.size(), static_cast<std::size_t>(kChanceMostTilesAcross));
    EXPECT_EQ(down.size(), static_cast<std::size_t>(kChanceMostTilesDown));
}

TEST(ChanceDesign, TheSameSeedGivesTheSameBytes) {
    for (const std::uint64_t seed : {0ULL, 1ULL, 1234567890ULL, 18446744073709551615ULL}) {
        EXPECT_EQ(bytesOf(chanceDesign(seed)), bytesOf(chanceDesign(seed))) << seed;
        EXPECT_NE(bytesOf(chanceDesign(seed)), bytesOf(chanceDesign(seed + 1))) << seed;
    }
}

// Sandglass leaves black beside its first and last colours without rainbow
// colours: they are kept dark, so the black reads as shade.
TEST(ChanceDesign, SandglassKeepsItsEndsDark) {
    int found = 0;
    for (std::uint64_t seed = 0; seed < 2000; ++seed) {
        const Design d = chanceDesign(seed);
        if (d.pattern != static_cast<int>(PatternKind::Sandglass) || d.rainbowMode != 0) continue;
        ++found;
        EXPECT_LT(oklchOf(d.colors[0]).L, 0.33) << seed;
        EXPECT_LT(oklchOf(d.colors[2]).L, 0.33) << seed;
    }
    EXPECT_GT(found, 100);
}

}  // namespace
}  // namespace lumivane
