/*
 * Checks how a run of colour bands is divided, coloured and reported. The arithmetic comes first,
 * as tables for the run's shape, the two-colour ramp and the mid length. Whole runs then go
 * through drawBandRun with a callback that notes each position and colour in place of drawing,
 * while the recording surface catches the pen calls. A record keeps adding to its lists, so each
 * run drawn takes a new one, with its design set beforehand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/BandRun.h"
#include "support/RecordingSurface.h"
#include "support/RenderHarness.h"

namespace lumivane {
namespace {

using test::RecordingSurface;

// The shape is the length capped at 128, then the step, which is length / 128 truncated but at
// least 1, then the pen. The pen rounds length / 128, plus 1 for a wide pen, with halves going to
// even and 2 as the least: 448 gives 3.5, so step 3 and pen 4.
TEST(BandRun, ShapeFollowsTheRunLength) {
    struct Case { std::int32_t length; bool widePen; RunShape shape; };
    const Case cases[] = {
        {1, false, {1, 1, 2}},
        {128, false, {128, 1, 2}},
        {300, false, {128, 2, 2}},
        {320, false, {128, 2, 2}},    // 2.5 goes to 2
        {448, false, {128, 3, 4}},    // 3.5 goes to 4
        {320, true, {128, 2, 4}},     // 3.5 goes to 4
        {200, true, {128, 1, 3}},     // rnd(2.5625)
        {3840, false, {128, 30, 30}},
        {0, false, {0, 0, 0}},
        {-5, true, {0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(runShape(c.length, c.widePen), c.shape) << c.length;
}

TEST(BandRun, TwoColourRampTruncatesPerChannel) {
    // The offset from the first colour is what gets truncated, toward zero: red at 1 of 3 is 255 -
    // 74.33, giving 181, where truncating the sum would give 180.
    const RgbColor c0{255, 0, 10}, c1{32, 90, 10};
    const std::int32_t expectedRed[] = {255, 181, 107, 32};
    const std::int32_t expectedGreen[] = {0, 30, 60, 90};
    for (int m = 0; m <= 3; ++m) {
        EXPECT_EQ(rampColor(c0, c1, m, 3), (RgbColor{expectedRed[m], expectedGreen[m], 10})) << m;
    }
}

TEST(BandRun, MidLengthIsTwentiethsTruncatedWithoutOverflow) {
    EXPECT_EQ(midLength(100, 10), 50);
    EXPECT_EQ(midLength(33, 7), 11);
    EXPECT_EQ(midLength(3840, 20), 3840);
    EXPECT_EQ(midLength(32767, 32767), 53683814);  // would pass 16 and 32-bit products carelessly
    EXPECT_EQ(midLength(-7, 10), -3);
}

struct RunRecord {
    RecordingSurface surface;
    Design design;
    WorkingValues working;
    std::vector<std::int32_t> positions;
    std::vector<RgbColor> colors;
    test::RecordedProgress progress;

    void draw(const BandRun& run, RgbColor start = {}) {
        DrawContext ctx{surface, design, working, &progress};
        RgbColor band = start;
        // Both lists grow together, so one index gives a band's position and its colour.
        drawBandRun(ctx, band, run, [this](std::int32_t m, RgbColor c) {
            positions.push_back(m);
            colors.push_back(c);
        });
    }
};

// The length alone sets step and pen, and the last position is where the bands stop. With 448 the
// step of 3 lands on 447, the 150th band, and never on 448.
TEST(BandRun, PositionsStepUpToTheLastPositionWithThePenSetOnce) {
    struct Case { std::int32_t length, last; std::size_t bands; std::int32_t pen; std::int32_t lastDrawn; };
    const Case cases[] = {
        {128, 128, 129, 2, 128},
        {300, 300, 151, 2, 300},
        {448, 448, 150, 4, 447},
        {25, 24, 25, 2, 24},   // an inner run ending one short
        {25, 23, 24, 2, 23},   // an inner run ending two short
        {1, -1, 0, 2, -1},     // ends before it starts: no band
    };
    for (const Case& c : cases) {
        RunRecord r;
        r.draw({.length = c.length, .lastPosition = c.last, .to = {255, 255, 255}, .progressWhole = c.length});
        ASSERT_EQ(r.positions.size(), c.bands) << c.length;
        EXPECT_EQ(r.surface.calls.front(), test::drawWidthCall(c.pen));
        EXPECT_EQ(r.surface.only(test::CallKind::DrawWidth).size(), 1u);
        // The run without bands still sets its pen, but back() on its empty list would be
        // undefined.
        if (c.bands > 0) {
            EXPECT_EQ(r.positions.back(), c.lastDrawn);
        }
    }
}

TEST(BandRun, EmptyRunTouchesNothing) {
    RunRecord r;
    r.draw({.length = 0, .lastPosition = 0});
    EXPECT_TRUE(r.surface.calls.empty());
    EXPECT_TRUE(r.positions.empty());
}

TEST(BandRun, ProgressIsThePositionAlongTheWholeDrawing) {
    RunRecord r;
    // Each report is (6 + m) / 10 for m from 0 to 4.
    r.draw({.length = 4, .lastPosition = 4, .progressOffset = 6, .progressWhole = 10});
    EXPECT_EQ(r.progress.reports, (std::vector<float>{0.6f, 0.7f, 0.8f, 0.9f, 1.0f}));
}

TEST(BandRun, RainbowGapsRepeatThePreviousBandColour) {
    RunRecord r;
    r.design.rainbowMode = 1;
    // The start colour is not on the ramp, so a first band that failed to take its own colour
    // would show it.
    r.draw({.length = 100, .lastPosition = 100, .rainbow = true, .rainbowSpan = 100, .progressWhole = 100},
           RgbColor{1, 2, 3});
    ASSERT_EQ(r.colors.size(), 101u);
    EXPECT_EQ(r.colors[0], (RgbColor{255, 0, 0}));
    EXPECT_EQ(r.colors[99], r.colors[98]);   // rnd(126.72) = 127: no colour
    EXPECT_EQ(r.colors[100], r.colors[98]);  // 128: no colour
    EXPECT_NE(r.colors[98], r.colors[97]);
}

TEST(BandRun, RainbowBandsBeyondTheRampKeepTheLastColour) {
    RunRecord r;
    r.design.rainbowMode = 1;
    // A negative span puts every band after the first below the ramp.
    r.draw({.length = 3, .lastPosition = 3, .rainbow = true, .rainbowSpan = -1, .progressWhole = 3});
    for (std::size_t i = 1; i < r.colors.size(); ++i) EXPECT_EQ(r.colors[i], r.colors[0]);
    EXPECT_EQ(r.colors[0], (RgbColor{255, 0, 0}));
}

}  // namespace
}  // namespace lumivane
