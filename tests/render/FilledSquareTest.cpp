#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "render/Renderers.h"
#include "support/RenderHarness.h"

namespace lumivane {
namespace {

using test::boxCall;
using test::Call;
using test::CallKind;
using test::drawWidthCall;
using test::RenderHarness;

// Colours whose channel differences divide evenly over runs of 25 and 50,
// so every expected band colour can be written down directly.
constexpr RgbColor kC0{0, 100, 250};
constexpr RgbColor kC1{25, 50, 0};
constexpr RgbColor kC2{75, 0, 100};

// The design under test: the colours above with the given mid position.
Design squareDesign(std::int16_t midPosition) { return {.midPosition = midPosition, .colors = {kC0, kC1, kC2}}; }

// num / den (den > 0) made whole, halves to the even neighbour, in exact integers.
std::int64_t nearestHalfEven(std::int64_t num, std::int64_t den) {
    std::int64_t q = num / den;
    std::int64_t r = num % den;
    if (r < 0) { r += den; --q; }
    if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
    return q;
}

// The outline at inset p of a width × height rectangle at (left, top), the
// shorter side's inset being p × shorter / longer.
Call insetBox(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, std::int32_t p, RgbColor c) {
    if (height < width) {
        const auto y1 = nearestHalfEven(std::int64_t{top} * width + std::int64_t{p} * height, width);
        const auto y2 = nearestHalfEven(std::int64_t{top + height} * width - std::int64_t{p} * height, width);
        return boxCall({left + p, static_cast<std::int32_t>(y1)}, {left + width - p, static_cast<std::int32_t>(y2)}, c);
    }
    const auto x1 = nearestHalfEven(std::int64_t{left} * height + std::int64_t{p} * width, height);
    const auto x2 = nearestHalfEven(std::int64_t{left + width} * height - std::int64_t{p} * width, height);
    return boxCall({static_cast<std::int32_t>(x1), top + p}, {static_cast<std::int32_t>(x2), top + height - p}, c);
}

TEST(FilledSquare, MidTenDrawsBorderToCentreInBothShapes) {
    struct Case {
        std::int16_t width, height, orientation;
    };
    // orientation plays no part: the upright and level cases must agree.
    const std::vector<Case> cases = {{100, 60, 1}, {100, 60, -1}, {60, 100, 1}, {60, 100, -1}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.width << " x " << tc.height << " orientation " << tc.orientation);
        RenderHarness rig(squareDesign(10));
        rig.design.orientation = tc.orientation;
        rig.draw(drawFilledSquare, 7, 3, tc.width, tc.height);

        // H = 50 either way, so both runs are 25 insets long.
        std::vector<Call> expected{drawWidthCall(2)};
        for (std::int32_t m = 0; m <= 25; ++m)
            expected.push_back(insetBox(7, 3, tc.width, tc.height, m, {m, 100 - 2 * m, 250 - 10 * m}));
        expected.push_back(drawWidthCall(2));
        for (std::int32_t m = 0; m <= 25; ++m)
            expected.push_back(insetBox(7, 3, tc.width, tc.height, 25 + m, {25 + 2 * m, 50 - 2 * m, 4 * m}));
        EXPECT_EQ(rig.surface.calls, expected);
    }
}

TEST(FilledSquare, WorkedInsetsOfTheWideRectangle) {
    RenderHarness rig(squareDesign(10));
    rig.draw(drawFilledSquare, 0, 0, 100, 60);
    const std::vector<Call> boxes = rig.surface.only(CallKind::Box);
    ASSERT_EQ(boxes.size(), 52u);
    EXPECT_EQ(boxes.front(), boxCall({0, 0}, {100, 60}, kC0));  // the rectangle's own border
    EXPECT_EQ(boxes[25], boxCall({25, 15}, {75, 45}, kC1));     // last inner band
    EXPECT_EQ(boxes[26], boxCall({25, 15}, {75, 45}, kC1));     // first outer band, same inset
    EXPECT_EQ(boxes.back(), boxCall({50, 30}, {50, 30}, kC2));  // a single point at the centre
}

TEST(FilledSquare, TallRectangleScalesTheSideInsets) {
    RenderHarness rig(squareDesign(10));
    rig.draw(drawFilledSquare, 0, 0, 60, 100);
    const std::vector<Call> boxes = rig.surface.only(CallKind::Box);
    ASSERT_EQ(boxes.size(), 52u);
    EXPECT_EQ(boxes[1], boxCall({1, 1}, {59, 99}, {1, 98, 240}));  // rnd(0.6) = 1, rnd(59.4) = 59
    EXPECT_EQ(boxes[10], boxCall({6, 10}, {54, 90}, {10, 80, 150}));
    EXPECT_EQ(boxes.back(), boxCall({30, 50}, {30, 50}, kC2));
}

TEST(FilledSquare, ProgressRunsOverBothRunsUpToOne) {
    RenderHarness rig(squareDesign(10));
    rig.draw(drawFilledSquare, 0, 0, 100, 60);
    std::vector<float> expected;
    for (int m = 0; m <= 25; ++m) expected.push_back(static_cast<float>(m / 50.0));
    for (int m = 0; m <= 25; ++m) expected.push_back(static_cast<float>((25 + m) / 50.0));
    EXPECT_EQ(rig.progress.reports, expected);
}

TEST(FilledSquare, MidPositionAtItsEndsDrawsOneRun) {
    struct Case {
        std::int16_t midPosition, width, height;
        std::size_t bands;
        RgbColor first;
        Call lastBox;
    };
    const std::vector<Case> cases = {
        // Only the inner run: C0 on the border to C1 at the centre.
        {20, 100, 60, 51, kC0, boxCall({50, 30}, {50, 30}, kC1)},
        // Only the outer run: C0 never appears.
        {0, 100, 60, 51, kC1, boxCall({50, 30}, {50, 30}, kC2)},
        // The larger half side rounds halves to even: rnd(51.5) = 52, rnd(50.5) = 50.
        {20, 103, 40, 53, kC0, boxCall({52, 20}, {51, 20}, kC1)},
        {0, 40, 101, 51, kC1, boxCall({20, 50}, {20, 51}, kC2)},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << "midPosition " << tc.midPosition << ", " << tc.width << " x " << tc.height);
        RenderHarness rig(squareDesign(tc.midPosition));
        rig.draw(drawFilledSquare, 0, 0, tc.width, tc.height);
        EXPECT_EQ(rig.surface.only(CallKind::DrawWidth).size(), 1u);
        const std::vector<Call> boxes = rig.surface.only(CallKind::Box);
        ASSERT_EQ(boxes.size(), tc.bands);
        EXPECT_EQ(boxes.front().color, tc.first);
        EXPECT_EQ(boxes.back(), tc.lastBox);
    }
}

TEST(FilledSquare, RainbowFollowsTheInnerRunAndLeavesTheOuterRunToTheRamp) {
    RenderHarness rig(squareDesign(10));
    rig.design.rainbowMode = 1;
    rig.draw(drawFilledSquare, 0, 0, 100, 60);
    const std::vector<Call> boxes = rig.surface.only(CallKind::Box);
    ASSERT_EQ(boxes.size(), 52u);
    EXPECT_EQ(boxes[0].color, (RgbColor{255, 0, 0}));
    EXPECT_EQ(boxes[12].color, (RgbColor{0, 255, 231}));  // 12 / 25 of the way, not 12 / 50
    EXPECT_EQ(boxes[24].color, (RgbColor{255, 0, 36}));
    EXPECT_EQ(boxes[25].color, boxes[24].color);           // the ramp has no colour at 1
    EXPECT_EQ(boxes[26].color, kC1);
    EXPECT_EQ(boxes.back().color, kC2);
}

}  // namespace
}  // namespace lumivane
