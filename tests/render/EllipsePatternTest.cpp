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

constexpr std::int16_t kVague = static_cast<std::int16_t>(PatternKind::VagueEllipse);
constexpr std::int16_t kPlain = static_cast<std::int16_t>(PatternKind::Ellipse);

// Chosen so that over runs of 25 the ramps are whole: C0→C1 is (10m, 5m, m),
// C1→C2 is (250 − 10m, 125 + 5m, 25 + 3m).
constexpr RgbColor kCentre{0, 0, 0};
constexpr RgbColor kMid{250, 125, 25};
constexpr RgbColor kBrim{0, 250, 100};

// The design under test: the colours above with the given pattern, orientation and mid position.
Design ellipseDesign(std::int16_t pattern, std::int16_t orientation, std::int16_t midPosition) {
    return {.pattern = pattern, .orientation = orientation, .midPosition = midPosition,
            .colors = {kCentre, kMid, kBrim}};
}

TEST(EllipsePattern, HundredBySixtyDrawsTheInnerRunAndTheVagueKindFadesOut) {
    for (const std::int16_t pattern : {kPlain, kVague}) {
        SCOPED_TRACE(pattern);
        RenderHarness fx(ellipseDesign(pattern, 1, 10));
        fx.draw(drawEllipse, 7, 3, 100, 60);

        // D 100, a 0.6, H1 = H2 = 25; the centre sits one pixel above the middle.
        const Point centre{57, 32};
        std::vector<Call> expected = {test::filledBoxCall({7, 3}, {107, 63}, kBrim), test::drawWidthCall(2)};
        std::vector<float> progress;
        const double whole = pattern == kVague ? 50.0 : 25.0;
        for (int m = 0; m <= 24; ++m) {
            expected.push_back(test::ellipseCall(centre, m, {10 * m, 5 * m, m}, 0.6f));
            progress.push_back(static_cast<float>(m / whole));
        }
        if (pattern == kVague) {
            expected.push_back(test::drawWidthCall(2));
            for (int m = 0; m <= 25; ++m) {
                expected.push_back(test::ellipseCall(centre, 25 + m, {250 - 10 * m, 125 + 5 * m, 25 + 3 * m}, 0.6f));
                progress.push_back(static_cast<float>((25 + m) / 50.0));
            }
        }
        EXPECT_EQ(fx.surface.calls, expected);
        EXPECT_EQ(fx.progress.reports, progress);
    }
}

TEST(EllipsePattern, SizeAndAspectFollowOrientationAndShape) {
    struct Case { std::int16_t width, height, orientation; std::int32_t half; float aspect; };
    const Case cases[] = {
        {100, 60, 1, 50, 0.6f},            // inscribed
        {80, 100, 1, 40, 0.8f},            // flat
        {100, 60, -1, 30, 100.0f / 60.0f},  // narrow: vertical radius 30, horizontal 18
        {80, 100, -1, 40, 1.25f},          // narrow
        {100, 60, 0, 30, 100.0f / 60.0f},   // any orientation but 1 lies along the height
        {100, 60, 2, 30, 100.0f / 60.0f},
        {90, 90, 1, 45, 1.0f},             // circles
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " orientation " << c.orientation);
        // midPosition 0: one outer run of radii 0..H.
        RenderHarness fx(ellipseDesign(kVague, c.orientation, 0));
        fx.draw(drawEllipse, 0, 0, c.width, c.height);
        const auto ellipses = fx.surface.only(CallKind::Ellipse);
        ASSERT_EQ(ellipses.size(), static_cast<std::size_t>(c.half) + 1);
        const Point centre{c.width / 2, c.height / 2 - 1};
        EXPECT_EQ(ellipses.front(), test::ellipseCall(centre, 0, kMid, c.aspect));
        EXPECT_EQ(ellipses.back(), test::ellipseCall(centre, c.half, kBrim, c.aspect));
    }
}

TEST(EllipsePattern, MidPositionAtTheEnds) {
    struct Case { std::int16_t pattern, midPosition; std::size_t count; RgbColor first, last; };
    const Case cases[] = {
        {kPlain, 0, 0, {}, {}},                      // the ground alone
        {kVague, 0, 51, kMid, kBrim},                // the outer run alone, radii 0..50
        {kPlain, 20, 50, kCentre, {245, 122, 24}},   // radii 0..49, one short of the mid colour
        {kVague, 20, 50, kCentre, {245, 122, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " midPosition " << c.midPosition);
        RenderHarness fx(ellipseDesign(c.pattern, 1, c.midPosition));
        fx.draw(drawEllipse, 0, 0, 100, 60);
        EXPECT_EQ(fx.surface.calls.front(), test::filledBoxCall({0, 0}, {100, 60}, kBrim));
        EXPECT_EQ(fx.surface.only(CallKind::DrawWidth).size(), c.count == 0 ? 0u : 1u);
        const auto ellipses = fx.surface.only(CallKind::Ellipse);
        ASSERT_EQ(ellipses.size(), c.count);
        if (c.count == 0) continue;
        EXPECT_EQ(ellipses.front().value, 0);
        EXPECT_EQ(ellipses.front().color, c.first);
        EXPECT_EQ(ellipses.back().value, static_cast<std::int32_t>(c.count) - 1);
        EXPECT_EQ(ellipses.back().color, c.last);
    }
}

TEST(EllipsePattern, LongInnerRunStepsAndStopsShortOfTheMidRadius) {
    // H = 512, H1 = 256: step 2, so the run ends at 254 rather than at 256.
    RenderHarness fx(ellipseDesign(kPlain, 1, 10));
    fx.draw(drawEllipse, 0, 0, 1024, 100);
    const auto ellipses = fx.surface.only(CallKind::Ellipse);
    ASSERT_EQ(ellipses.size(), 128u);
    EXPECT_EQ(ellipses[1].value, 2);
    EXPECT_EQ(ellipses.back().value, 254);
    EXPECT_EQ(fx.surface.only(CallKind::DrawWidth), std::vector<Call>{test::drawWidthCall(2)});
}

TEST(EllipsePattern, RainbowFillsTheInnerRunOverItsOwnLength) {
    RenderHarness fx(ellipseDesign(kVague, 1, 10));
    fx.design.rainbowMode = 1;
    fx.draw(drawEllipse, 0, 0, 100, 60);
    const auto ellipses = fx.surface.only(CallKind::Ellipse);
    ASSERT_EQ(ellipses.size(), 25u + 26u);
    EXPECT_EQ(ellipses[0].color, (RgbColor{255, 0, 0}));
    // m 10 of H1 25: fraction 0.4, between green and cyan.
    EXPECT_EQ(ellipses[10].color, (RgbColor{0, 255, 109}));
    // The outer run still fades from the mid colour to the brim.
    EXPECT_EQ(ellipses[25].color, kMid);
    EXPECT_EQ(ellipses.back().color, kBrim);
}

}  // namespace
}  // namespace lumivane
