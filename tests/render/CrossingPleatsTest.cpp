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
using test::lineCall;
using test::RecordingSurface;
using test::RenderHarness;

// Channel differences of 150 divide evenly over runs of 50 and 30.
constexpr RgbColor kC0{0, 150, 0};
constexpr RgbColor kC1{150, 0, 0};
constexpr RgbColor kC2{0, 0, 150};

// The design under test: the colours above with the given mid position.
Design pleatsDesign(std::int16_t midPosition) { return {.midPosition = midPosition, .colors = {kC0, kC1, kC2}}; }

std::vector<std::int32_t> drawWidths(const RecordingSurface& s) {
    std::vector<std::int32_t> out;
    for (const Call& c : s.only(CallKind::DrawWidth)) out.push_back(c.value);
    return out;
}

TEST(CrossingPleats, MidTenDrawsFourRunsAcrossThenDown) {
    RenderHarness rig(pleatsDesign(10));
    rig.draw(drawCrossingPleats, 7, 3, 100, 60);

    // Across lines move the top end right and the bottom end left; down lines
    // the left end down and the right end up. 50 and 30 long each way.
    std::vector<Call> expected{drawWidthCall(2)};
    for (std::int32_t m = 0; m <= 50; ++m)
        expected.push_back(lineCall({7 + m, 3}, {107 - m, 63}, {3 * m, 150 - 3 * m, 0}));
    expected.push_back(drawWidthCall(2));
    for (std::int32_t m = 0; m <= 30; ++m)
        expected.push_back(lineCall({7, 3 + m}, {107, 63 - m}, {5 * m, 150 - 5 * m, 0}));
    expected.push_back(drawWidthCall(2));
    for (std::int32_t m = 0; m <= 50; ++m)
        expected.push_back(lineCall({57 + m, 3}, {57 - m, 63}, {150 - 3 * m, 0, 3 * m}));
    expected.push_back(drawWidthCall(2));
    for (std::int32_t m = 0; m <= 30; ++m)
        expected.push_back(lineCall({7, 33 + m}, {107, 33 - m}, {150 - 5 * m, 0, 5 * m}));
    EXPECT_EQ(rig.surface.calls, expected);
}

TEST(CrossingPleats, ProgressCountsTheRunsOneAfterTheOther) {
    RenderHarness rig(pleatsDesign(10));
    rig.draw(drawCrossingPleats, 0, 0, 100, 60);
    std::vector<float> expected;
    const auto add = [&](int offset, int last) {
        for (int m = 0; m <= last; ++m) expected.push_back(static_cast<float>((offset + m) / 160.0));
    };
    add(0, 50);    // across, inner
    add(50, 30);   // down, inner
    add(80, 50);   // across, outer
    add(130, 30);  // down, outer; its last band reaches 1
    EXPECT_EQ(rig.progress.reports, expected);
}

TEST(CrossingPleats, EveryRunTakesTheWidePen) {
    struct Case {
        std::int16_t width, height;
        std::vector<std::int32_t> pens;
        std::size_t acrossBands, downBands;
        std::int32_t step;
        Call lastAcross;
    };
    const std::vector<Case> cases = {
        // 200: step 1, pen rnd(200 / 128 + 1) = 3; 10: pen 2.
        {200, 10, {3, 2}, 201, 11, 1, lineCall({200, 0}, {0, 10}, kC1)},
        // 448: step 3, pen rnd(4.5) = 4, last band at 447; 320: step 2, pen rnd(3.5) = 4.
        // The band at 447 of 448 truncates toward zero both ways: (149, 1, 0).
        {448, 320, {4, 4}, 150, 161, 3, lineCall({447, 0}, {1, 320}, {149, 1, 0})},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.width << " x " << tc.height);
        RenderHarness rig(pleatsDesign(20));
        rig.draw(drawCrossingPleats, 0, 0, tc.width, tc.height);
        EXPECT_EQ(drawWidths(rig.surface), tc.pens);
        const std::vector<Call> lines = rig.surface.only(CallKind::Line);
        ASSERT_EQ(lines.size(), tc.acrossBands + tc.downBands);
        EXPECT_EQ(lines[1].a, (Point{tc.step, 0}));
        EXPECT_EQ(lines[tc.acrossBands - 1], tc.lastAcross);
    }
}

TEST(CrossingPleats, MidPositionAtItsEndsKeepsOnlyOnePairOfRuns) {
    struct Case {
        std::int16_t midPosition;
        RgbColor first, last;
    };
    const std::vector<Case> cases = {
        {20, kC0, kC1},  // only the inner runs
        {0, kC1, kC2},   // only the outer runs, starting at C1 on the falling diagonal
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << "midPosition " << tc.midPosition);
        RenderHarness rig(pleatsDesign(tc.midPosition));
        rig.draw(drawCrossingPleats, 0, 0, 100, 60);
        EXPECT_EQ(drawWidths(rig.surface), (std::vector<std::int32_t>{2, 2}));
        const std::vector<Call> lines = rig.surface.only(CallKind::Line);
        ASSERT_EQ(lines.size(), 101u + 61u);
        EXPECT_EQ(lines[0], lineCall({0, 0}, {100, 60}, tc.first));
        EXPECT_EQ(lines[100], lineCall({100, 0}, {0, 60}, tc.last));
        EXPECT_EQ(lines[101], lineCall({0, 0}, {100, 60}, tc.first));
        EXPECT_EQ(lines.back(), lineCall({0, 60}, {100, 0}, tc.last));
    }
}

TEST(CrossingPleats, RainbowSpansEachInnerRunOnItsOwn) {
    RenderHarness rig(pleatsDesign(10));
    rig.design.rainbowMode = 1;
    rig.draw(drawCrossingPleats, 0, 0, 100, 60);
    const std::vector<Call> lines = rig.surface.only(CallKind::Line);
    ASSERT_EQ(lines.size(), 51u + 31u + 51u + 31u);
    const RgbColor red{255, 0, 0};
    const RgbColor halfway{0, 243, 255};
    EXPECT_EQ(lines[0].color, red);
    EXPECT_EQ(lines[25].color, halfway);         // 25 of 50 across
    EXPECT_EQ(lines[50].color, lines[49].color);  // the ramp has no colour at 1
    EXPECT_EQ(lines[51].color, red);
    EXPECT_EQ(lines[51 + 15].color, halfway);    // 15 of 30 down
    EXPECT_EQ(lines[82].color, kC1);             // the outer runs keep the two-colour ramp
    EXPECT_EQ(lines.back().color, kC2);
}

}  // namespace
}  // namespace lumivane
