/*
 * Checks how a fraction is turned into a rainbow colour. The fraction times 128 is rounded to a
 * position, and positions 0 to 125 fall into six segments of 21, with channels interpolated
 * between neighbouring ramp entries.
 */
#include <gtest/gtest.h>

#include "render/RainbowColor.h"

namespace lumivane {
namespace {

TEST(RainbowColor, RampPointsOfEachMode) {
    struct Case { std::int16_t mode; float f; RgbColor expected; };
    const Case cases[] = {
        {1, 0.0f, {255, 0, 0}},
        {1, 0.5f, {0, 243, 255}},            // b 64: between cyan and blue
        {3, 21.0f / 128, {255, 128, 0}},     // exactly orange
        {4, 0.0f, {128, 0, 128}},            // inverted natural starts at purple
        {4, 125.0f / 128, {255, 6, 0}},      // the last colour ever produced
        {2, 0.0f, {255, 0, 0}},              // inverted vivid starts at its last red
        {2, 21.0f / 128, {255, 0, 255}},
        {3, 3.0f / 256, {255, 12, 0}},       // rnd(1.5) = 2
        {3, 5.0f / 256, {255, 12, 0}},       // rnd(2.5) = 2
        {7, 0.0f, {255, 0, 0}},              // unknown modes: vivid, inverted
        {7, 21.0f / 128, {255, 0, 255}},
    };
    // The channels start at 9, a value found in none of the expected colours, so a call that wrote
    // nothing would show up.
    for (const Case& c : cases) {
        RgbColor channels{9, 9, 9};
        rainbowColor(c.mode, c.f, channels);
        EXPECT_EQ(channels, c.expected) << "mode " << c.mode << " f " << c.f;
    }
}

TEST(RainbowColor, OutsideTheRampLeavesTheChannelsAlone) {
    // 126 / 128 is the first position past the ramp, and -0.01 rounds to position -1. The huge
    // values must count as outside too, although 128 times them fits no 32-bit integer.
    for (float f : {1.0f, 126.0f / 128, 127.0f / 128, -0.01f, 1e30f, -1e30f}) {
        RgbColor channels{1, 2, 3};
        rainbowColor(1, f, channels);
        EXPECT_EQ(channels, (RgbColor{1, 2, 3})) << f;
    }
}

TEST(RainbowColor, SegmentStartsAreExactlyTheRampEntries) {
    for (std::int16_t mode = 1; mode <= 4; ++mode) {
        const auto ramp = rainbowRamp(mode);
        // Multiples of 21 / 128 are exact in a float, so no rounding can shift a segment start.
        // The loop stops before 126, where no colour is written.
        for (int i = 0; i < 6; ++i) {
            RgbColor channels;
            rainbowColor(mode, static_cast<float>(21 * i) / 128.0f, channels);
            EXPECT_EQ(channels, ramp[static_cast<std::size_t>(i)]) << "mode " << mode << " entry " << i;
        }
    }
}

}  // namespace
}  // namespace lumivane
