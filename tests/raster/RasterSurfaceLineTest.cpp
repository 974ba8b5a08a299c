// Lines on the pixel surface: one-pixel lines, wide round-capped lines, dots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/RasterProbe.h"
#include "raster/RasterSurface.h"

namespace lumivane::test {
namespace {

constexpr RgbColor kInk{255, 255, 255};

struct ThinLineCase {
    const char* name;
    Point from;
    Point to;
    std::int32_t width;  // 1 or less: all one-pixel lines
    std::vector<PixelPoint> pixels;
};

TEST(RasterSurfaceLine, ThinLinesCoverBothEndsAndNothingElse) {
    const std::vector<ThinLineCase> cases = {
        {"level", {2, 3}, {6, 3}, 1, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        {"upright, pen 0", {4, 1}, {4, 5}, 0, {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}},
        // The half-way rows round towards the larger y.
        {"shallow", {1, 1}, {5, 3}, 1, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}}},
        {"shallow, drawn backwards", {5, 3}, {1, 1}, 1, {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}}},
        {"steep, negative pen", {0, 0}, {2, 6}, -3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}}},
        {"rising", {0, 7}, {3, 4}, 1, {{0, 7}, {1, 6}, {2, 5}, {3, 4}}},
        {"a point to itself", {3, 3}, {3, 3}, 1, {{3, 3}}},
        {"running off the image", {-4, 2}, {3, 2}, 1, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
    };
    for (const ThinLineCase& c : cases) {
        SCOPED_TRACE(c.name);
        RasterSurface surface(9, 9);
        surface.setDrawWidth(c.width);
        surface.line(c.from, c.to, kInk);
        const PixelImageView image = surface.view();
        EXPECT_EQ(extentOf(image, kInk).count, static_cast<int>(c.pixels.size())) << charMap(image, kInk);
        for (const PixelPoint& p : c.pixels) EXPECT_TRUE(hasColor(image, p.x, p.y, kInk)) << p.x << "," << p.y;
    }
}

// Whether the pixel centre p lies within r of the segment a-b.
bool withinOfSegment(double px, double py, double ax, double ay, double bx, double by, double r) {
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = ax + t * dx - px, ey = ay + t * dy - py;
    return ex * ex + ey * ey <= r * r + 1e-9;
}

struct WideLineCase {
    Point from;
    Point to;
    std::int32_t width;
};

TEST(RasterSurfaceLine, WideLinesCoverEveryPixelWithinHalfThePenOfTheSegment) {
    // Odd widths are centred on the pixels; even ones lie half a pixel up
    // and left, so that they are exactly `width` pixels thick.
    const std::vector<WideLineCase> cases = {
        {{4, 4}, {20, 10}, 3}, {{4, 4}, {20, 10}, 4},  {{18, 2}, {6, 14}, 5}, {{10, 1}, {12, 15}, 7},
        {{8, 8}, {8, 8}, 6},   {{-10, 3}, {40, 9}, 2}, {{5, 9}, {17, 9}, 9},
    };
    for (const WideLineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.from.x << "," << c.from.y << ")-(" << c.to.x << ","
                                        << c.to.y << ") width " << c.width);
        RasterSurface surface(24, 18);
        surface.setDrawWidth(c.width);
        surface.line(c.from, c.to, kInk);
        const PixelImageView image = surface.view();
        const double shift = c.width % 2 == 0 ? -0.5 : 0.0;
        int wrong = 0;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 24; ++x) {
                const bool expected = withinOfSegment(x, y, c.from.x + shift, c.from.y + shift, c.to.x + shift,
                                                      c.to.y + shift, c.width / 2.0);
                if (expected != hasColor(image, x, y, kInk)) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << charMap(image, kInk);
    }
}

TEST(RasterSurfaceLine, WideLinesHaveRoundCapsAndTheirExactWidth) {
    struct Case {
        std::int32_t width;
        Point from, to;
        const char* map;
    };
    const std::vector<Case> cases = {
        {5, {5, 4}, {9, 4},
         "..............\n"
         "..............\n"
         "....#######...\n"
         "...#########..\n"
         "...#########..\n"
         "...#########..\n"
         "....#######...\n"
         "..............\n"},
        // Two rows, not three: the even pen sits half a pixel up and left.
        {2, {5, 4}, {9, 4},
         "..............\n"
         "..............\n"
         "..............\n"
         "....######....\n"
         "....######....\n"
         "..............\n"
         "..............\n"
         "..............\n"},
        // A line from a point to itself is a dot of the pen's width.
        {5, {6, 4}, {6, 4},
         "..............\n"
         "..............\n"
         ".....###......\n"
         "....#####.....\n"
         "....#####.....\n"
         "....#####.....\n"
         ".....###......\n"
         "..............\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "width " << c.width);
        RasterSurface surface(14, 8);
        surface.setDrawWidth(c.width);
        surface.line(c.from, c.to, kInk);
        EXPECT_EQ(charMap(surface.view(), kInk), c.map);
    }
}

TEST(RasterSurfaceLine, ConsecutiveWideLinesJoinWithoutGaps) {
    RasterSurface surface(20, 20);
    surface.setDrawWidth(5);
    surface.line({3, 3}, {15, 3}, kInk);
    surface.lineTo({15, 15}, kInk);
    // The outer corner of the join is rounded, the inner one is filled.
    EXPECT_TRUE(hasColor(surface.view(), 17, 3, kInk));
    EXPECT_FALSE(hasColor(surface.view(), 17, 1, kInk));
    EXPECT_TRUE(hasColor(surface.view(), 13, 5, kInk));
    EXPECT_EQ(surface.currentPoint(), (Point{15, 15}));
}

}  // namespace
}  // namespace lumivane::test
