/*
 * Checks border drawing on a surface that records the drawing calls. drawBorders is expected to
 * draw a side as one line per unit of width, each a ring further in, and borderStrips to name the
 * rectangles those lines fall in. The last test runs both on the same design, so a change to one
 * has to be matched in the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "picture/Borders.h"
#include "support/RecordingSurface.h"

namespace lumivane {
namespace {

using test::CallKind;
using test::lineCall;
using test::RecordingSurface;

TEST(Borders, TopBorderIsThreeLinesRunningRightToLeft) {
    RecordingSurface surface(40, 30);
    Design design;
    // A width of 3 gives rings 0, 1 and 2. On a surface 40 wide, ring 2 runs from (37, 2) to (2,
    // 2), two pixels in from both ends.
    design.borders[BorderTop] = {3, {9, 8, 7}};
    drawBorders(surface, design);
    EXPECT_EQ(surface.only(CallKind::Line),
              (std::vector<test::Call>{lineCall({39, 0}, {0, 0}, {9, 8, 7}), lineCall({38, 1}, {1, 1}, {9, 8, 7}),
                                       lineCall({37, 2}, {2, 2}, {9, 8, 7})}));
    // The draw width is set to 1 before the first line, so a thicker one left by earlier drawing
    // cannot widen the borders.
    EXPECT_EQ(surface.calls.front(), test::drawWidthCall(1));
}

TEST(Borders, EachSideRunsItsOwnWayInTheOrderTopLeftBottomRight) {
    RecordingSurface surface(40, 30);
    Design design;
    // Sides share their corner pixels, where the one drawn later wins, so the order of the calls
    // is part of the result. Distinct colours tell the sides apart.
    const RgbColor top{1, 0, 0}, left{2, 0, 0}, bottom{3, 0, 0}, right{4, 0, 0};
    design.borders = {BorderSide{1, top}, BorderSide{1, left}, BorderSide{2, bottom}, BorderSide{1, right}};
    drawBorders(surface, design);
    EXPECT_EQ(surface.only(CallKind::Line),
              (std::vector<test::Call>{lineCall({39, 0}, {0, 0}, top), lineCall({0, 0}, {0, 29}, left),
                                       lineCall({0, 29}, {39, 29}, bottom), lineCall({1, 28}, {38, 28}, bottom),
                                       lineCall({39, 29}, {39, 0}, right)}));
}

TEST(Borders, ZeroAndNegativeWidthsDrawNoLine) {
    RecordingSurface surface(40, 30);
    Design design;
    design.borders = {BorderSide{0, {}}, BorderSide{-4, {}}, BorderSide{-32768, {}}, BorderSide{0, {}}};
    drawBorders(surface, design);
    EXPECT_TRUE(surface.only(CallKind::Line).empty());
}

// The strips are all that drawBorders changes, and no more: each holds
// exactly its side's rings, whatever the widths and overlaps.
TEST(Borders, StripsHoldExactlyThePixelsTheBordersPaint) {
    struct Case {
        std::array<std::int16_t, borderCount> widths;
        std::vector<PixelRect> strips;
    };
    // Widths run top, left, bottom, right, and a side without a positive width yields no strip. In
    // the third case the bottom strip starts at 30 - 3 = 27 and the right one at 40 - 4 = 36.
    const Case cases[] = {
        {{0, 0, 0, 0}, {}},
        {{3, 0, 0, 0}, {{0, 0, 40, 3}}},
        {{1, 2, 3, 4}, {{0, 0, 40, 1}, {0, 0, 2, 30}, {0, 27, 40, 3}, {36, 0, 4, 30}}},
        {{0, -2, 0, 50}, {{0, 0, 40, 30}}},  // wider than the picture: held to it
    };
    for (const Case& c : cases) {
        Design design;
        for (int i = 0; i < borderCount; ++i) design.borders[static_cast<std::size_t>(i)] = {c.widths[static_cast<std::size_t>(i)], {255, 0, 0}};
        const std::vector<PixelRect> strips = borderStrips(design, 40, 30);
        // A strip may reach past the right or bottom edge and is cut there before comparing; its
        // left and top are compared as they come.
        std::vector<PixelRect> clipped;
        for (PixelRect r : strips) {
            const int right = std::min(r.left + r.width, 40), bottom = std::min(r.top + r.height, 30);
            clipped.push_back({r.left, r.top, right - r.left, bottom - r.top});
        }
        EXPECT_EQ(clipped, c.strips) << c.widths[0] << " " << c.widths[1] << " " << c.widths[2] << " " << c.widths[3];

        RecordingSurface surface(40, 30);
        drawBorders(surface, design);
        for (const test::Call& call : surface.only(CallKind::Line)) {
            const auto inside = [&](Point p) {
                // With a width of 50 the rings can run past the far edge of a picture 40 wide, and
                // such end points need no strip.
                if (p.x < 0 || p.x >= 40 || p.y < 0 || p.y >= 30) return true;  // off the picture: no pixel
                return std::any_of(strips.begin(), strips.end(), [&](const PixelRect& r) {
                    return p.x >= r.left && p.x < r.left + r.width && p.y >= r.top && p.y < r.top + r.height;
                });
            };
            EXPECT_TRUE(inside(call.a) && inside(call.b));
        }
    }
}

}  // namespace
}  // namespace lumivane
