#include <gtest/gtest.h>

#include <vector>

#include "model/PatternKind.h"
#include "render/Renderers.h"
#include "support/RenderHarness.h"

namespace lumivane {
namespace {

using test::Call;
using test::CallKind;
using test::RecordingSurface;
using test::RenderHarness;

constexpr std::int16_t kVague = static_cast<std::int16_t>(PatternKind::VagueDiamond);
constexpr std::int16_t kPlain = static_cast<std::int16_t>(PatternKind::Diamond);

// Chosen so that over runs of 25 the ramps are whole: C0→C1 is (10m, 5m, m),
// C1→C2 is (250 − 10m, 125 + 5m, 25 + 3m).
constexpr RgbColor kCentre{0, 0, 0};
constexpr RgbColor kMid{250, 125, 25};
constexpr RgbColor kBrim{0, 250, 100};

// The four strokes of a rhombus with corners h across and v up and down from c.
std::vector<Call> rhombus(Point c, std::int32_t h, std::int32_t v, RgbColor color) {
    return {test::lineCall({c.x - h, c.y}, {c.x, c.y - v}, color), test::lineToCall({c.x + h, c.y}, color),
            test::lineToCall({c.x, c.y + v}, color), test::lineToCall({c.x - h, c.y}, color)};
}

void append(std::vector<Call>& to, const std::vector<Call>& calls) { to.insert(to.end(), calls.begin(), calls.end()); }

TEST(DiamondOutline, FourConnectedLinesClockwiseFromTheLeftCorner) {
    struct Case { Point centre; std::int32_t h; float k; std::int32_t v; };
    const Case cases[] = {
        {{50, 29}, 50, 0.6f, 30},
        {{10, 10}, 0, 0.6f, 0},  // a dot
        {{0, 0}, 5, 0.5f, 2},    // 2.5 goes to the even 2
        {{0, 0}, 7, 0.5f, 4},    // 3.5 goes to 4
        // h × k is formed in single precision: 5 × 0.1f is exactly 0.5 there, which goes to 0
        // (in double precision it lies just above a half and would give 1).
        {{0, 0}, 5, 0.1f, 0},
        {{-3, 4}, 3, 1.0f / 6.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "h " << c.h << " k " << c.k);
        RecordingSurface surface;
        drawDiamondOutline(surface, c.centre, c.h, {1, 2, 3}, c.k);
        EXPECT_EQ(surface.calls, rhombus(c.centre, c.h, c.v, {1, 2, 3}));
    }
}

// The design under test: the colours above with the given pattern, orientation and mid position.
Design diamondDesign(std::int16_t pattern, std::int16_t orientation, std::int16_t midPosition) {
    return {.pattern = pattern, .orientation = orientation, .midPosition = midPosition,
            .colors = {kCentre, kMid, kBrim}};
}

// The rhombus bands, each by its first stroke.
std::vector<Call> firstLines(const RenderHarness& fx) { return fx.surface.only(CallKind::Line); }

TEST(DiamondPattern, HundredBySixtyStopsTwoShortOfTheMidSize) {
    for (const std::int16_t pattern : {kPlain, kVague}) {
        SCOPED_TRACE(pattern);
        RenderHarness fx(diamondDesign(pattern, 1, 10));
        fx.draw(drawDiamond, 7, 3, 100, 60);

        // D 100, k 0.6, H1 = H2 = 25; the centre sits one pixel above the middle.
        const Point centre{57, 32};
        const auto halfHeight = [](int h) { return (6 * h + 5) / 10; };  // h × 0.6 rounded
        std::vector<Call> expected = {test::filledBoxCall({7, 3}, {107, 63}, kBrim), test::drawWidthCall(2)};
        std::vector<float> progress;
        const double whole = pattern == kVague ? 50.0 : 25.0;
        for (int m = 0; m <= 23; ++m) {
            append(expected, rhombus(centre, m, halfHeight(m), {10 * m, 5 * m, m}));
            progress.push_back(static_cast<float>(m / whole));
        }
        if (pattern == kVague) {
            expected.push_back(test::drawWidthCall(2));
            for (int m = 0; m <= 25; ++m) {
                append(expected, rhombus(centre, 25 + m, halfHeight(25 + m), {250 - 10 * m, 125 + 5 * m, 25 + 3 * m}));
                progress.push_back(static_cast<float>((25 + m) / 50.0));
            }
        }
        EXPECT_EQ(fx.surface.calls, expected);
        EXPECT_EQ(fx.progress.reports, progress);
    }
}

TEST(DiamondPattern, OutermostVagueBandTouchesTheRectangle) {
    RenderHarness fx(diamondDesign(kVague, 1, 10));
    fx.draw(drawDiamond, 7, 3, 100, 60);
    const std::vector<Call> calls = fx.surface.calls;
    ASSERT_GE(calls.size(), 4u);
    const std::vector<Call> last(calls.end() - 4, calls.end());
    // Corners at (left, top + 29), (left + 50, top − 1), (left + 100, top + 29), (left + 50, top + 59).
    EXPECT_EQ(last, (std::vector<Call>{test::lineCall({7, 32}, {57, 2}, kBrim), test::lineToCall({107, 32}, kBrim),
                                       test::lineToCall({57, 62}, kBrim), test::lineToCall({7, 32}, kBrim)}));
}

TEST(DiamondPattern, SizeAndRatioFollowOrientationAndShape) {
    struct Case { std::int16_t width, height, orientation; std::int32_t half, halfHeight; };
    const Case cases[] = {
        {100, 60, 1, 50, 30},   // inscribed, k 0.6
        {60, 100, 1, 30, 18},   // flat, k 0.6
        {100, 60, -1, 18, 30},  // narrow: D = rnd(0.6 × 60) = 36, k 100 / 60
        {60, 100, -1, 30, 50},  // inscribed, k 100 / 60
        {100, 60, 0, 18, 30},   // any orientation but 1 lies along the height
        // D = rnd(99 / 726 × 99) is a real division just below 13.5, so 13 (single precision
        // would land on 13.5 and give 14); H = 6 and rnd(6 × 7.333…) = 44.
        {726, 99, -1, 6, 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " orientation " << c.orientation);
        // midPosition 0: one outer run of half-widths 0..H.
        RenderHarness fx(diamondDesign(kVague, c.orientation, 0));
        fx.draw(drawDiamond, 0, 0, c.width, c.height);
        const auto lines = firstLines(fx);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.half) + 1);
        const Point centre{c.width / 2, c.height / 2 - 1};
        const std::vector<Call> last(fx.surface.calls.end() - 4, fx.surface.calls.end());
        EXPECT_EQ(last, rhombus(centre, c.half, c.halfHeight, kBrim));
    }
}

TEST(DiamondPattern, MidPositionAtTheEndsAndTinyInnerRuns) {
    struct Case { std::int16_t pattern, midPosition, width; std::size_t bands; std::int32_t lastHalf; RgbColor first, last; };
    const Case cases[] = {
        {kPlain, 0, 100, 0, 0, {}, {}},                    // the ground alone
        {kVague, 0, 100, 51, 50, kMid, kBrim},             // the outer run alone
        {kPlain, 20, 100, 49, 48, kCentre, {240, 120, 24}},  // half-widths 0..48, two short of 50
        {kVague, 20, 100, 49, 48, kCentre, {240, 120, 24}},
        // H = 2, H1 = 1: the inner run would end at −1 and draws no band.
        {kPlain, 10, 4, 0, 0, {}, {}},
        // H1 = 2: the one band at the centre.
        {kPlain, 10, 8, 1, 0, kCentre, kCentre},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " midPosition " << c.midPosition
                                        << " width " << c.width);
        RenderHarness fx(diamondDesign(c.pattern, 1, c.midPosition));
        fx.draw(drawDiamond, 0, 0, c.width, 2);
        EXPECT_EQ(fx.surface.calls.front(), test::filledBoxCall({0, 0}, {c.width, 2}, kBrim));
        const auto lines = firstLines(fx);
        ASSERT_EQ(lines.size(), c.bands);
        EXPECT_EQ(fx.surface.only(CallKind::LineTo).size(), 3 * c.bands);
        if (c.bands == 0) continue;
        const Point centre{c.width / 2, 0};
        EXPECT_EQ(lines.front().a, centre);
        EXPECT_EQ(lines.front().color, c.first);
        EXPECT_EQ(lines.back().a, (Point{centre.x - c.lastHalf, centre.y}));
        EXPECT_EQ(lines.back().color, c.last);
    }
}

TEST(DiamondPattern, LongInnerRunStepsAndStopsTwoShortOfTheMidSize) {
    // H = 514, H1 = 257: step 2, so the run ends at 254 rather than at 256.
    RenderHarness fx(diamondDesign(kPlain, 1, 10));
    fx.draw(drawDiamond, 0, 0, 1028, 100);
    const auto lines = firstLines(fx);
    ASSERT_EQ(lines.size(), 128u);
    EXPECT_EQ(lines[1].a.x, 514 - 2);
    EXPECT_EQ(lines.back().a.x, 514 - 254);
    EXPECT_EQ(fx.surface.only(CallKind::DrawWidth), std::vector<Call>{test::drawWidthCall(2)});
}

TEST(DiamondPattern, RainbowFillsTheInnerRunOverItsOwnLength) {
    RenderHarness fx(diamondDesign(kVague, 1, 10));
    fx.design.rainbowMode = 3;
    fx.draw(drawDiamond, 0, 0, 100, 60);
    const auto lines = firstLines(fx);
    ASSERT_EQ(lines.size(), 24u + 26u);
    EXPECT_EQ(lines[0].color, (RgbColor{255, 0, 0}));
    // m 10 of H1 25: fraction 0.4, b 51, between yellow and green of the natural palette.
    EXPECT_EQ(lines[10].color, (RgbColor{146, 201, 0}));
    EXPECT_EQ(lines[24].color, kMid);
    EXPECT_EQ(lines.back().color, kBrim);
}

}  // namespace
}  // namespace lumivane
