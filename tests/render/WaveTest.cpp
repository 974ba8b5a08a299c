#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "render/Renderers.h"
#include "support/RenderHarness.h"

namespace lumivane {
namespace {

using test::arcCall;
using test::Call;
using test::CallKind;
using test::drawWidthCall;
using test::RenderHarness;

// Channel differences of 130 divide evenly over runs of 65 and 130.
constexpr RgbColor kC0{0, 130, 0};
constexpr RgbColor kC1{130, 0, 0};
constexpr RgbColor kC2{0, 0, 130};

// π = 4 × atan(1) held in single precision, and the angles made from it.
constexpr float kPi = 0x1.921fb6p+1f;
constexpr float kHalfPi = 0x1.921fb6p+0f;
constexpr float kThreeHalfPi = 0x1.2d97c8p+2f;

// The design under test: the colours above with the given mid position and orientation.
Design waveDesign(std::int16_t midPosition, std::int16_t orientation) {
    return {.orientation = orientation, .midPosition = midPosition, .colors = {kC0, kC1, kC2}};
}

TEST(Wave, MidTenSweepsTheLongerSidePlusHalfTheShorter) {
    struct Case {
        std::int16_t width, height, orientation;
        std::int32_t radius;
    };
    // Every case sweeps L = 130 (130.5 goes to 130), 65 each way.
    const std::vector<Case> cases = {
        {100, 60, 1, 30},   // left halves touching top and bottom
        {100, 60, -1, 50},  // upper halves touching left and right
        {100, 61, 1, 30},   // rnd(30.5) = 30
        {60, 100, 1, 50},   // the sweep length ignores the orientation
        {61, 100, 0, 30},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.width << " x " << tc.height << " orientation " << tc.orientation);
        RenderHarness rig(waveDesign(10, tc.orientation));
        rig.draw(drawWave, 7, 3, tc.width, tc.height);

        const bool upright = tc.orientation == 1;
        const float start = upright ? kHalfPi : 0.0f;
        const float end = upright ? kThreeHalfPi : kPi;
        const auto arcAt = [&](std::int32_t p, RgbColor c) {
            const Point centre = upright ? Point{7 + p, 3 + tc.radius} : Point{7 + tc.radius, 3 + p};
            return arcCall(centre, tc.radius, c, start, end);
        };
        std::vector<Call> expected{drawWidthCall(2)};
        for (std::int32_t m = 0; m <= 65; ++m) expected.push_back(arcAt(m, {2 * m, 130 - 2 * m, 0}));
        expected.push_back(drawWidthCall(2));
        for (std::int32_t m = 0; m <= 65; ++m) expected.push_back(arcAt(65 + m, {130 - 2 * m, 0, 2 * m}));
        EXPECT_EQ(rig.surface.calls, expected);
    }
}

TEST(Wave, SweepAndRadiusTakeRealHalvesRoundedToEven) {
    struct Case {
        std::int16_t width, height, orientation;
        std::int32_t length, radius;
    };
    const std::vector<Case> cases = {
        {100, 63, 1, 132, 32},  // rnd(131.5) = 132, rnd(31.5) = 32
        {100, 59, 1, 130, 30},  // rnd(129.5) = 130, rnd(29.5) = 30
        {63, 100, -1, 132, 32},
        {59, 100, -1, 130, 30},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.width << " x " << tc.height << " orientation " << tc.orientation);
        RenderHarness rig(waveDesign(20, tc.orientation));
        rig.draw(drawWave, 0, 0, tc.width, tc.height);
        const std::vector<Call> arcs = rig.surface.only(CallKind::Arc);
        ASSERT_EQ(arcs.size(), static_cast<std::size_t>(tc.length) + 1);  // step 1 up to 255
        const Point lastCentre = tc.orientation == 1 ? Point{tc.length, tc.radius} : Point{tc.radius, tc.length};
        EXPECT_EQ(arcs.back().a, lastCentre);
        EXPECT_EQ(arcs.back().value, tc.radius);
        EXPECT_EQ(arcs.back().color, kC1);
    }
}

TEST(Wave, LastArcLiesPastTheFarEdge) {
    RenderHarness rig(waveDesign(10, 1));
    rig.draw(drawWave, 0, 0, 100, 60);
    const std::vector<Call> arcs = rig.surface.only(CallKind::Arc);
    ASSERT_EQ(arcs.size(), 132u);
    EXPECT_EQ(arcs.back(), arcCall({130, 30}, 30, kC2, kHalfPi, kThreeHalfPi));
}

TEST(Wave, ProgressRunsOverTheWholeSweep) {
    RenderHarness rig(waveDesign(10, -1));
    rig.draw(drawWave, 0, 0, 100, 60);
    std::vector<float> expected;
    for (int m = 0; m <= 65; ++m) expected.push_back(static_cast<float>(m / 130.0));
    for (int m = 0; m <= 65; ++m) expected.push_back(static_cast<float>((65 + m) / 130.0));
    EXPECT_EQ(rig.progress.reports, expected);
}

TEST(Wave, MidPositionAtItsEndsDrawsOneRun) {
    struct Case {
        std::int16_t midPosition;
        RgbColor first, second, last;
    };
    const std::vector<Case> cases = {
        {20, kC0, {1, 129, 0}, kC1},  // only the inner run
        {0, kC1, {129, 0, 1}, kC2},   // only the outer run; C0 never appears
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << "midPosition " << tc.midPosition);
        RenderHarness rig(waveDesign(tc.midPosition, 1));
        rig.draw(drawWave, 0, 0, 100, 60);
        // 130 long: step 1, pen max(2, rnd(130 / 128)) = 2, 131 arcs.
        EXPECT_EQ(rig.surface.only(CallKind::DrawWidth), (std::vector<Call>{drawWidthCall(2)}));
        const std::vector<Call> arcs = rig.surface.only(CallKind::Arc);
        ASSERT_EQ(arcs.size(), 131u);
        EXPECT_EQ(arcs.front(), arcCall({0, 30}, 30, tc.first, kHalfPi, kThreeHalfPi));
        EXPECT_EQ(arcs[1].color, tc.second);
        EXPECT_EQ(arcs.back(), arcCall({130, 30}, 30, tc.last, kHalfPi, kThreeHalfPi));
    }
}

TEST(Wave, RainbowSpansTheWholeSweep) {
    RenderHarness rig(waveDesign(10, 1));
    rig.design.rainbowMode = 1;
    rig.draw(drawWave, 0, 0, 100, 60);
    const std::vector<Call> arcs = rig.surface.only(CallKind::Arc);
    ASSERT_EQ(arcs.size(), 132u);
    EXPECT_EQ(arcs[0].color, (RgbColor{255, 0, 0}));
    EXPECT_EQ(arcs[65].color, (RgbColor{0, 243, 255}));  // 65 of 130, not of 65
    EXPECT_EQ(arcs[66].color, kC1);                       // the outer run keeps the two-colour ramp
    EXPECT_EQ(arcs.back().color, kC2);
    // No ground is laid, rainbow or not.
    EXPECT_TRUE(rig.surface.only(CallKind::FilledBox).empty());
}

}  // namespace
}  // namespace lumivane
