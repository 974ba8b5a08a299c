/*
 * Checks the plain gradation by drawing it through a harness that records surface calls and
 * progress reports, then comparing them with values worked out by hand. The sweep is split by the
 * mid position into an inner run from the first colour to the second and an outer run from the
 * second to the third. The runs share the band at the split, so a sweep with two runs has one more
 * band than its positions. Slant makes the sweep longer and lets one end of a band lag behind the
 * other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/Renderers.h"
#include "support/RenderHarness.h"

namespace lumivane {
namespace {

using test::CallKind;
using test::RenderHarness;

// The design under test: the plain gradation from red through green to blue.
Design plainDesign() {
    // Orientation, mid position and slant stay at the defaults of Design. The tests that don't set
    // them count on an upright, unslanted sweep split in the middle.
    return {.pattern = 0, .colors = {RgbColor{200, 0, 0}, RgbColor{0, 100, 0}, RgbColor{0, 0, 250}}};
}

// Draws the rectangle and returns its bands.
std::vector<test::Call> drawLines(RenderHarness& fx, std::int16_t left, std::int16_t top, std::int16_t w,
                                  std::int16_t h) {
    // Pen width calls are filtered out, so an index into the result counts bands through both runs
    // without a gap between them.
    fx.draw(drawPlainGradation, left, top, w, h);
    return fx.surface.only(CallKind::Line);
}

TEST(PlainGradation, UprightBandsSweepLeftToRightThroughTheMidColour) {
    RenderHarness fx(plainDesign());
    const auto lines = drawLines(fx, 10, 20, 100, 50);
    // L 100: inner run 0..50, outer run 50..100, each step 1.
    ASSERT_EQ(lines.size(), 51u + 51u);
    EXPECT_EQ(lines[0], test::lineCall({10, 20}, {10, 70}, {200, 0, 0}));
    // Band 25 is halfway through the inner run of 50, so red has dropped from 200 to 100 and green
    // has risen from 0 to 50.
    EXPECT_EQ(lines[25], test::lineCall({35, 20}, {35, 70}, {100, 50, 0}));
    EXPECT_EQ(lines[50], test::lineCall({60, 20}, {60, 70}, {0, 100, 0}));
    // The band at L1 is drawn again, first of the outer run, in C1.
    EXPECT_EQ(lines[51], lines[50]);
    EXPECT_EQ(lines.back(), test::lineCall({110, 20}, {110, 70}, {0, 0, 250}));
    EXPECT_EQ(fx.surface.only(CallKind::DrawWidth),
              (std::vector<test::Call>{test::drawWidthCall(2), test::drawWidthCall(2)}));
}

TEST(PlainGradation, FlatBandsSweepTopToBottom) {
    RenderHarness fx(plainDesign());
    fx.design.orientation = -1;
    // A mid position of 20 gives the inner run the whole height, hence 41 bands for 40 pixels and
    // a last band in the second colour.
    fx.design.midPosition = 20;
    const auto lines = drawLines(fx, 0, 0, 300, 40);
    ASSERT_EQ(lines.size(), 41u);
    EXPECT_EQ(lines[0], test::lineCall({0, 0}, {300, 0}, {200, 0, 0}));
    EXPECT_EQ(lines[40], test::lineCall({0, 40}, {300, 40}, {0, 100, 0}));
}

TEST(PlainGradation, MidPositionAtTheEndsDrawsOneRun) {
    RenderHarness fx(plainDesign());
    fx.design.midPosition = 0;
    auto lines = drawLines(fx, 0, 0, 100, 10);
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines.front().color, (RgbColor{0, 100, 0}));
    EXPECT_EQ(lines.back().color, (RgbColor{0, 0, 250}));
    // With no inner run the first colour must not appear at all, not even in the opening band.
    for (const auto& l : lines) EXPECT_NE(l.color, (RgbColor{200, 0, 0}));

    RenderHarness inner(plainDesign());
    inner.design.midPosition = 20;
    lines = drawLines(inner, 0, 0, 100, 10);
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines.front().color, (RgbColor{200, 0, 0}));
    EXPECT_EQ(lines.back().color, (RgbColor{0, 100, 0}));
}

TEST(PlainGradation, FullSlantStartsWithASinglePointCutAtTheLeftEdge) {
    RenderHarness fx(plainDesign());
    // The lower end trails the upper by 100. At p = 50 it would lie 50 left of the rectangle, so
    // the band is cut halfway down, at y = 7 + 25 = 32.
    fx.design.slant = 10;
    const auto lines = drawLines(fx, 5, 7, 100, 50);
    // b = 100, L = 200: L1 = L2 = 100.
    ASSERT_EQ(lines.size(), 202u);
    EXPECT_EQ(lines[0], test::lineCall({5, 7}, {5, 7}, {200, 0, 0}));
    EXPECT_EQ(lines[50].a, (Point{55, 7}));
    EXPECT_EQ(lines[50].b, (Point{5, 32}));
    // From p = 100 on, the lagging end lies on the bottom edge, uncut.
    EXPECT_EQ(lines[100].b, (Point{5, 57}));
    EXPECT_EQ(lines.back().a, (Point{205, 7}));
    EXPECT_EQ(lines.back().b, (Point{105, 57}));
}

TEST(PlainGradation, NegativeSlantLiftsTheRightEndOfFlatBands) {
    RenderHarness fx(plainDesign());
    fx.design.orientation = -1;
    fx.design.slant = -3;
    const auto lines = drawLines(fx, 0, 0, 100, 100);
    // b = 30, L = 130, L1 = 65.
    ASSERT_EQ(lines.size(), 66u + 66u);
    // The right end trails by 30, so at p = 15 it would lie at -15. The band reaches the top edge
    // at x = 100 * 15 / 30 = 50. Passing the band's own colour leaves just the geometry to be
    // compared.
    EXPECT_EQ(lines[15], test::lineCall({0, 15}, {50, 0}, lines[15].color));
    EXPECT_EQ(lines[40], test::lineCall({0, 40}, {100, 10}, lines[40].color));
    EXPECT_EQ(lines.back().a, (Point{0, 130}));
    EXPECT_EQ(lines.back().b, (Point{100, 100}));
}

// Index 10 lies in the inner run, where steps are 1, so it equals the position of the leading end.
// In the flat case the lag is 20 over a width of 100, so the left end would be at -10 and the cut
// falls at x = 50.
TEST(PlainGradation, SlantVariantsCutTheCorrectEnd) {
    struct Case { std::int16_t orientation, slant; std::size_t index; Point a, b; };
    const Case cases[] = {
        // upright, negative slant: the upper end lags and is cut at the left edge.
        {1, -5, 10, {0, 32}, {10, 40}},  // ky = 40 / 50: 40 - 8
        // flat, positive slant: the left end lifts; cut at the top edge.
        {-1, 5, 10, {50, 0}, {100, 10}},
    };
    for (const Case& c : cases) {
        RenderHarness fx(plainDesign());
        fx.design.orientation = c.orientation;
        fx.design.slant = c.slant;
        const auto lines = drawLines(fx, 0, 0, 100, 40);
        ASSERT_GT(lines.size(), c.index);
        EXPECT_EQ(lines[c.index].a, c.a) << c.orientation << " " << c.slant;
        EXPECT_EQ(lines[c.index].b, c.b) << c.orientation << " " << c.slant;
    }
}

TEST(PlainGradation, RainbowSpansTheWholeLengthAndRepeatsPastTheRamp) {
    RenderHarness fx(plainDesign());
    fx.design.rainbowMode = 1;
    fx.design.midPosition = 20;
    const auto lines = drawLines(fx, 0, 0, 100, 10);
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[0].color, (RgbColor{255, 0, 0}));
    EXPECT_EQ(lines[50].color, (RgbColor{0, 243, 255}));
    // Band 98 gives 0.98 * 128 = 125.44, still on the ramp, while band 99 gives 126.72, past its
    // end. Both last bands therefore keep the colour already set.
    EXPECT_EQ(lines[99].color, lines[98].color);
    EXPECT_EQ(lines[100].color, lines[98].color);
}

TEST(PlainGradation, ProgressRunsAlongTheWholeSweep) {
    RenderHarness fx(plainDesign());
    fx.draw(drawPlainGradation, 0, 0, 10, 10);
    // L 10: inner 0..5 as m / 10, outer 5..10 as (5 + m) / 10.
    const std::vector<float> expected = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    ASSERT_EQ(fx.progress.reports.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(fx.progress.reports[i], expected[i]) << i;
    // The last report must be exactly 1, while the loop above allows for float rounding.
    EXPECT_EQ(fx.progress.reports.back(), 1.0f);
}

}  // namespace
}  // namespace lumivane
