/*
 * Checks the sandglass pattern, in which a line between opposite edges turns about the centre from
 * one diagonal to the other. One end moves forward while the other moves back by the same amount,
 * and the colour follows an inner and an outer run split by the mid position. The tests compare
 * the recorded calls, including pen widths and the ground laid for rainbows, and the progress
 * reports with computed ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "render/Renderers.h"
#include "support/RenderHarness.h"

namespace lumivane {
namespace {

using test::Call;
using test::CallKind;
using test::drawWidthCall;
using test::filledBoxCall;
using test::lineCall;
using test::RenderHarness;

// Channel differences of 150 divide evenly over runs of 50 and 30.
constexpr RgbColor kC0{0, 150, 0};
constexpr RgbColor kC1{150, 0, 0};
constexpr RgbColor kC2{0, 0, 150};

// The design under test: the colours above with the given mid position and orientation.
Design sandglassDesign(std::int16_t midPosition, std::int16_t orientation) {
    // Rainbow mode is left at its default, so tests that want a rainbow set it on the rig before
    // drawing.
    return {.orientation = orientation, .midPosition = midPosition, .colors = {kC0, kC1, kC2}};
}

TEST(Sandglass, MidTenTurnsTheLineAboutTheCentre) {
    // Upright sweeps (orientation 1) move along the width, 50 each way; any
    // other orientation sweeps down the height, 30 each way.
    for (std::int16_t orientation : {1, -1, 0, 2}) {
        // Names the orientation in a failure message, since the loop runs the same checks four
        // times.
        SCOPED_TRACE(testing::Message() << "orientation " << orientation);
        RenderHarness rig(sandglassDesign(10, orientation));
        rig.draw(drawSandglass, 7, 3, 100, 60);

        std::vector<Call> expected;
        // Only the value 1 selects the upright sweep. 0 and 2 are there to show that other values
        // behave like -1.
        if (orientation == 1) {
            expected.push_back(drawWidthCall(2));
            for (std::int32_t m = 0; m <= 50; ++m)
                expected.push_back(lineCall({7 + m, 3}, {107 - m, 63}, {3 * m, 150 - 3 * m, 0}));
            expected.push_back(drawWidthCall(2));
            // The outer run begins at position 50, so its ends start at 7 + 50 = 57 and 107 - 50 =
            // 57, which repeats the upright middle line.
            for (std::int32_t m = 0; m <= 50; ++m)
                expected.push_back(lineCall({57 + m, 3}, {57 - m, 63}, {150 - 3 * m, 0, 3 * m}));
        } else {
            expected.push_back(drawWidthCall(2));
            // Over 30 steps a channel difference of 150 changes by 5 a step, against 3 over the 50
            // steps of the upright sweep.
            for (std::int32_t m = 0; m <= 30; ++m)
                expected.push_back(lineCall({7, 3 + m}, {107, 63 - m}, {5 * m, 150 - 5 * m, 0}));
            expected.push_back(drawWidthCall(2));
            for (std::int32_t m = 0; m <= 30; ++m)
                expected.push_back(lineCall({7, 33 + m}, {107, 33 - m}, {150 - 5 * m, 0, 5 * m}));
        }
        // Comparing the full list fixes the order as well: a pen width comes before each run, and
        // nothing else is drawn.
        EXPECT_EQ(rig.surface.calls, expected);
    }
}

TEST(Sandglass, UprightMidLineIsInTheMidColour) {
    RenderHarness rig(sandglassDesign(10, 1));
    rig.draw(drawSandglass, 0, 0, 100, 60);
    const std::vector<Call> lines = rig.surface.only(CallKind::Line);
    ASSERT_EQ(lines.size(), 102u);
    EXPECT_EQ(lines[50], lineCall({50, 0}, {50, 60}, kC1));
    EXPECT_EQ(lines[51], lineCall({50, 0}, {50, 60}, kC1));
    EXPECT_EQ(lines.back(), lineCall({100, 0}, {0, 60}, kC2));
    // Rainbow off: no ground, the side triangles keep the surface's back colour.
    EXPECT_TRUE(rig.surface.only(CallKind::FilledBox).empty());
    EXPECT_TRUE(rig.surface.only(CallKind::BackColor).empty());
}

TEST(Sandglass, ProgressRunsAlongTheAxis) {
    RenderHarness rig(sandglassDesign(10, -1));
    rig.draw(drawSandglass, 0, 0, 100, 60);
    std::vector<float> expected;
    for (int m = 0; m <= 30; ++m) expected.push_back(static_cast<float>(m / 60.0));
    for (int m = 0; m <= 30; ++m) expected.push_back(static_cast<float>((30 + m) / 60.0));
    // The reports are compared exactly, so the expected values are divided in double and then
    // narrowed to float. The value 0.5 appears twice, as the last of the inner run and the first
    // of the outer.
    EXPECT_EQ(rig.progress.reports, expected);
}

TEST(Sandglass, RainbowLaysTheGroundInTheBrimColourFirst) {
    for (std::int16_t mode : {1, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "rainbowMode " << mode);
        RenderHarness rig(sandglassDesign(20, 1));
        rig.design.rainbowMode = mode;
        rig.draw(drawSandglass, 7, 3, 100, 60);
        ASSERT_FALSE(rig.surface.calls.empty());
        // The ground has to come first, or it would cover the lines. It takes the third colour
        // even though a mid position of 20 leaves no outer run to use that colour.
        EXPECT_EQ(rig.surface.calls.front(), filledBoxCall({7, 3}, {107, 63}, kC2));
        EXPECT_EQ(rig.surface.only(CallKind::FilledBox).size(), 1u);
        EXPECT_EQ(rig.surface.only(CallKind::Line).size(), 101u);
    }
}

TEST(Sandglass, RainbowSpansTheInnerRunOnly) {
    RenderHarness rig(sandglassDesign(10, 1));
    rig.design.rainbowMode = 1;
    rig.draw(drawSandglass, 0, 0, 100, 60);
    const std::vector<Call> lines = rig.surface.only(CallKind::Line);
    ASSERT_EQ(lines.size(), 102u);
    EXPECT_EQ(lines[0].color, (RgbColor{255, 0, 0}));
    EXPECT_EQ(lines[25].color, (RgbColor{0, 243, 255}));  // 25 of 50, not of 100
    EXPECT_EQ(lines[50].color, lines[49].color);           // the ramp has no colour at 1
    EXPECT_EQ(lines[51].color, kC1);                        // the outer run keeps the two-colour ramp
    EXPECT_EQ(lines.back().color, kC2);
}

TEST(Sandglass, LongRunTakesTheWidePen) {
    // 320: step 2 and pen rnd(2.5 + 1) = 4.
    RenderHarness rig(sandglassDesign(20, 1));
    rig.draw(drawSandglass, 0, 0, 320, 40);
    EXPECT_EQ(rig.surface.only(CallKind::DrawWidth), (std::vector<Call>{drawWidthCall(4)}));
    const std::vector<Call> lines = rig.surface.only(CallKind::Line);
    ASSERT_EQ(lines.size(), 161u);
    // After one step of 2 the change is 150 * 2 / 320 = 0.94, cut to 0 in both channels. Rounding
    // to the nearest would give {1, 149, 0} instead.
    EXPECT_EQ(lines[1], lineCall({2, 0}, {318, 40}, {0, 150, 0}));
    EXPECT_EQ(lines.back(), lineCall({320, 0}, {0, 40}, kC1));
}

}  // namespace
}  // namespace lumivane
