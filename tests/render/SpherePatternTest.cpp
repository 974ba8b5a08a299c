/*
 * Checks the two sphere patterns, which lay a ground in the third colour and then draw circles of
 * growing radius about the centre of the rectangle. Half the smaller side is the full radius, and
 * the mid position splits it into an inner and an outer run. The plain sphere stops after the
 * inner run, while the vague one goes on to the full radius. The tests compare recorded circles,
 * pen widths and progress with computed values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/PatternKind.h"
#include "render/Renderers.h"
#include "support/RenderHarness.h"

namespace lumivane {
namespace {

using test::Call;
using test::CallKind;
using test::RenderHarness;

// Design holds the pattern as a 16-bit number, so the enumerators are converted once here for use
// in designs and case tables.
constexpr std::int16_t kVague = static_cast<std::int16_t>(PatternKind::VagueSphere);
constexpr std::int16_t kPlain = static_cast<std::int16_t>(PatternKind::Sphere);

// Chosen so that over runs of 15 the ramps are whole: C0→C1 is (10m, 5m, 2m),
// C1→C2 is (150 − 10m, 75 + 10m, 30 + 10m).
constexpr RgbColor kCentre{0, 0, 0};
constexpr RgbColor kMid{150, 75, 30};
constexpr RgbColor kBrim{0, 225, 180};

// The design under test: the colours above with the given pattern and mid position.
Design sphereDesign(std::int16_t pattern, std::int16_t midPosition) {
    return {.pattern = pattern, .midPosition = midPosition, .colors = {kCentre, kMid, kBrim}};
}

TEST(SpherePattern, HundredBySixtyDrawsTheMidRadiusInBothRuns) {
    for (const std::int16_t pattern : {kPlain, kVague}) {
        SCOPED_TRACE(pattern);
        RenderHarness fx(sphereDesign(pattern, 10));
        fx.draw(drawSphere, 7, 3, 100, 60);

        // D 60, H1 = H2 = 15; the centre is the true middle.
        const Point centre{57, 33};
        // The ground must precede the circles, or it would hide them. It fills the whole
        // rectangle, so the area outside the circles shows the third colour.
        std::vector<Call> expected = {test::filledBoxCall({7, 3}, {107, 63}, kBrim), test::drawWidthCall(2)};
        std::vector<float> progress;
        // Progress is measured against the radius the pattern really reaches: 15 for the plain
        // sphere and 30 for the vague one. Either way the last report is 1.
        const double whole = pattern == kVague ? 30.0 : 15.0;
        for (int m = 0; m <= 15; ++m) {
            expected.push_back(test::circleCall(centre, m, {10 * m, 5 * m, 2 * m}));
            progress.push_back(static_cast<float>(m / whole));
        }
        if (pattern == kVague) {
            expected.push_back(test::drawWidthCall(2));
            // Starts again at m = 0, so radius 15 is drawn twice, both times in the mid colour.
            for (int m = 0; m <= 15; ++m) {
                expected.push_back(test::circleCall(centre, 15 + m, {150 - 10 * m, 75 + 10 * m, 30 + 10 * m}));
                progress.push_back(static_cast<float>((15 + m) / 30.0));
            }
        }
        EXPECT_EQ(fx.surface.calls, expected);
        EXPECT_EQ(fx.progress.reports, progress);
    }
}

// A side of 61 halves to 30, both for the centre and for the radius. Swapping the orientation must
// change nothing, because the circles have no direction.
TEST(SpherePattern, SmallerSideSetsTheRadiusWhateverTheOrientation) {
    struct Case { std::int16_t width, height, orientation; Point centre; std::int32_t half; };
    const Case cases[] = {
        {100, 60, 1, {50, 30}, 30},
        {100, 60, -1, {50, 30}, 30},
        {61, 100, 1, {30, 50}, 30},
        {61, 100, -1, {30, 50}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " orientation " << c.orientation);
        // With mid position 0 the vague sphere has just the outer run, so the circles go from
        // radius 0 in the mid colour to the full radius in the third.
        RenderHarness fx(sphereDesign(kVague, 0));
        fx.design.orientation = c.orientation;
        fx.draw(drawSphere, 0, 0, c.width, c.height);
        const auto circles = fx.surface.only(CallKind::Circle);
        ASSERT_EQ(circles.size(), static_cast<std::size_t>(c.half) + 1);
        EXPECT_EQ(circles.front(), test::circleCall(c.centre, 0, kMid));
        EXPECT_EQ(circles.back(), test::circleCall(c.centre, c.half, kBrim));
    }
}

TEST(SpherePattern, MidPositionAtTheEnds) {
    struct Case { std::int16_t pattern, midPosition; std::size_t count; RgbColor first, last; };
    const Case cases[] = {
        {kPlain, 0, 0, {}, {}},               // the ground alone
        {kVague, 0, 31, kMid, kBrim},         // the outer run alone, radii 0..30
        {kPlain, 20, 31, kCentre, kMid},      // radii 0..30 up to the mid colour, and no further
        {kVague, 20, 31, kCentre, kMid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " midPosition " << c.midPosition);
        RenderHarness fx(sphereDesign(c.pattern, c.midPosition));
        fx.draw(drawSphere, 0, 0, 100, 60);
        EXPECT_EQ(fx.surface.calls.front(), test::filledBoxCall({0, 0}, {100, 60}, kBrim));
        // The pen width is set once per run, so a pattern without any run must not set it at all.
        EXPECT_EQ(fx.surface.only(CallKind::DrawWidth).size(), c.count == 0 ? 0u : 1u);
        const auto circles = fx.surface.only(CallKind::Circle);
        ASSERT_EQ(circles.size(), c.count);
        // Without circles there is no first or last one to look at, and the empty colours in that
        // case are never compared.
        if (c.count == 0) continue;
        EXPECT_EQ(circles.front().value, 0);
        EXPECT_EQ(circles.front().color, c.first);
        EXPECT_EQ(circles.back().value, 30);
        EXPECT_EQ(circles.back().color, c.last);
    }
}

TEST(SpherePattern, LongInnerRunStepsUpToTheMidRadius) {
    // H = 512, H1 = 256: step 2, and the run reaches 256 itself.
    RenderHarness fx(sphereDesign(kPlain, 10));
    fx.draw(drawSphere, 0, 0, 1024, 1024);
    const auto circles = fx.surface.only(CallKind::Circle);
    // Radii 0, 2, 4 up to 256 make 256 / 2 + 1 = 129 circles. The plain sphere then stops at half
    // the full radius of 512.
    ASSERT_EQ(circles.size(), 129u);
    EXPECT_EQ(circles[1].value, 2);
    EXPECT_EQ(circles.back().value, 256);
    EXPECT_EQ(fx.surface.only(CallKind::DrawWidth), std::vector<Call>{test::drawWidthCall(2)});
}

TEST(SpherePattern, RainbowPastTheRampRepeatsTheBandBefore) {
    RenderHarness fx(sphereDesign(kVague, 10));
    fx.design.rainbowMode = 1;
    fx.draw(drawSphere, 0, 0, 100, 60);
    const auto circles = fx.surface.only(CallKind::Circle);
    ASSERT_EQ(circles.size(), 16u + 16u);
    EXPECT_EQ(circles[0].color, (RgbColor{255, 0, 0}));
    // m 14 of 15 lies between magenta and the closing red.
    EXPECT_EQ(circles[14].color, (RgbColor{255, 0, 85}));
    // m 15 is past the ramp's last colour, so the band keeps the colour before it.
    EXPECT_EQ(circles[15].color, circles[14].color);
    // The outer run ignores the rainbow and starts with the plain mid colour, at the same radius
    // as the circle before it.
    EXPECT_EQ(circles[16].color, kMid);
    EXPECT_EQ(circles.back().color, kBrim);
}

}  // namespace
}  // namespace lumivane
