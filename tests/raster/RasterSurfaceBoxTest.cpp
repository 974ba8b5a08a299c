// Boxes on the pixel surface: inclusive corners, and where a wide pen's
// stroke lies in each pen style.
#include <gtest/gtest.h>

#include <vector>

#include "support/RasterProbe.h"
#include "raster/RasterSurface.h"

namespace lumivane::test {
namespace {

constexpr RgbColor kInk{255, 255, 255};

struct Rect {
    int left, top, right, bottom;  // inclusive; empty when left > right
    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// Every pixel inside `outer` and outside `hole` has the ink, and no other.
int wrongPixels(const PixelImageView& image, Rect outer, Rect hole) {
    int wrong = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if ((outer.holds(x, y) && !hole.holds(x, y)) != hasColor(image, x, y, kInk)) ++wrong;
    return wrong;
}

constexpr Rect kNoHole{1, 1, 0, 0};

TEST(RasterSurfaceBox, FilledBoxWithPenOneCoversBothCornersInAnyOrder) {
    const std::vector<std::pair<Point, Point>> corners = {
        {{3, 2}, {9, 6}}, {{9, 6}, {3, 2}}, {{3, 6}, {9, 2}}, {{9, 2}, {3, 6}}};
    for (const auto& [a, b] : corners) {
        SCOPED_TRACE(testing::Message() << "(" << a.x << "," << a.y << ")-(" << b.x << "," << b.y << ")");
        RasterSurface surface(14, 10);
        surface.filledBox(a, b, kInk);
        EXPECT_EQ(wrongPixels(surface.view(), {3, 2, 9, 6}, kNoHole), 0) << charMap(surface.view(), kInk);
    }
}

struct StrokeCase {
    PenStyle style;
    std::int32_t width;
    Rect outer;  // the stroke's outer edge, for the box (10,8)-(21,17)
    Rect hole;   // what the outline leaves untouched inside
};

TEST(RasterSurfaceBox, OutlineStrokeStraddlesTheEdgeInSolidAndStaysInsideInInsideSolid) {
    const std::vector<StrokeCase> cases = {
        {PenStyle::Solid, 1, {10, 8, 21, 17}, {11, 9, 20, 16}},
        {PenStyle::Solid, 0, {10, 8, 21, 17}, {11, 9, 20, 16}},
        {PenStyle::Solid, 2, {9, 7, 22, 18}, {11, 9, 20, 16}},
        {PenStyle::Solid, 3, {9, 7, 22, 18}, {12, 10, 19, 15}},
        {PenStyle::Solid, 4, {8, 6, 23, 19}, {12, 10, 19, 15}},
        {PenStyle::InsideSolid, 1, {10, 8, 21, 17}, {11, 9, 20, 16}},
        {PenStyle::InsideSolid, 3, {10, 8, 21, 17}, {13, 11, 18, 14}},
        // A stroke wider than half the box meets itself and fills the box.
        {PenStyle::InsideSolid, 6, {10, 8, 21, 17}, kNoHole},
        {PenStyle::Solid, 12, {4, 2, 27, 23}, kNoHole},
    };
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.style == PenStyle::Solid ? "solid" : "inside-solid") << " width "
                                        << c.width);
        RasterSurface surface(32, 26, {}, c.style);
        surface.setDrawWidth(c.width);
        surface.box({21, 17}, {10, 8}, kInk);
        EXPECT_EQ(wrongPixels(surface.view(), c.outer, c.hole), 0) << "box\n" << charMap(surface.view(), kInk);

        // The filled box covers the same stroke and everything inside it.
        surface.setBackColor({});
        surface.filledBox({10, 8}, {21, 17}, kInk);
        EXPECT_EQ(wrongPixels(surface.view(), c.outer, kNoHole), 0) << "filled\n" << charMap(surface.view(), kInk);
    }
}

TEST(RasterSurfaceBox, OutlineLeavesTheInsideAsItWas) {
    constexpr RgbColor kGround{0, 90, 0};
    RasterSurface surface(16, 12, {}, PenStyle::InsideSolid);
    surface.filledBox({2, 2}, {13, 9}, kGround);
    surface.setDrawWidth(2);
    surface.box({2, 2}, {13, 9}, kInk);
    EXPECT_EQ(wrongPixels(surface.view(), {2, 2, 13, 9}, {4, 4, 11, 7}), 0) << charMap(surface.view(), kInk);
    EXPECT_EQ(extentOf(surface.view(), kGround).count, 8 * 4);
}

}  // namespace
}  // namespace lumivane::test
