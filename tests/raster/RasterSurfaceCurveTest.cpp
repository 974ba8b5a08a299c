// Circles, ellipses and arcs on the pixel surface.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "support/RasterProbe.h"
#include "raster/RasterSurface.h"

namespace lumivane::test {
namespace {

constexpr RgbColor kInk{255, 255, 255};
const char* styleName(PenStyle s) { return s == PenStyle::Solid ? "solid" : "inside-solid"; }

struct CircleCase {
    PenStyle style;
    std::int32_t width;
    std::int32_t radius;
    int reach;   // farthest pixel from the centre along an axis
    int inside;  // nearest pixel to the centre along an axis
};

TEST(RasterSurfaceCurve, CircleReachesItsRadiusWithThePenCentredOrInside) {
    const std::vector<CircleCase> cases = {
        {PenStyle::Solid, 1, 9, 9, 9},        {PenStyle::InsideSolid, 1, 9, 9, 9},
        {PenStyle::Solid, 5, 9, 11, 7},       {PenStyle::InsideSolid, 5, 9, 9, 5},
        {PenStyle::Solid, 2, 9, 10, 9},       {PenStyle::InsideSolid, 4, 9, 9, 6},
        {PenStyle::Solid, 30, 9, 24, 0},      {PenStyle::InsideSolid, 30, 9, 9, 0},
    };
    const Point c{25, 25};
    for (const CircleCase& k : cases) {
        SCOPED_TRACE(testing::Message() << styleName(k.style) << " width " << k.width << " radius " << k.radius);
        RasterSurface surface(51, 51, {}, k.style);
        surface.setDrawWidth(k.width);
        surface.circle(c, k.radius, kInk);
        const PixelImageView image = surface.view();
        const Extent e = extentOf(image, kInk);
        EXPECT_EQ(e.left, c.x - k.reach);
        EXPECT_EQ(e.right, c.x + k.reach);
        EXPECT_EQ(e.top, c.y - k.reach);
        EXPECT_EQ(e.bottom, c.y + k.reach);
        // Along each axis the stroke runs unbroken from `inside` to `reach`.
        for (int d = 0; d <= k.reach + 1; ++d) {
            const bool stroke = d >= k.inside && d <= k.reach;
            EXPECT_EQ(hasColor(image, c.x + d, c.y, kInk), stroke) << "right " << d;
            EXPECT_EQ(hasColor(image, c.x, c.y - d, kInk), stroke) << "up " << d;
        }
        // A circle looks the same from every side.
        EXPECT_EQ(gridOf(image), mirrored(image, true, false));
        EXPECT_EQ(gridOf(image), mirrored(image, false, true));
        EXPECT_EQ(gridOf(image), turnedClockwise(image));
    }
}

TEST(RasterSurfaceCurve, OnePixelCircleIsOneUnbrokenRing) {
    RasterSurface surface(41, 41);
    surface.circle({20, 20}, 15, kInk);
    const PixelImageView image = surface.view();
    // Every pixel of the ring touches exactly two or three others (diagonals
    // count), and the pixel count is about the circumference.
    int count = 0;
    for (int y = 1; y < 40; ++y)
        for (int x = 1; x < 40; ++x) {
            if (!hasColor(image, x, y, kInk)) continue;
            ++count;
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((dx || dy) && hasColor(image, x + dx, y + dy, kInk)) ++neighbours;
            EXPECT_GE(neighbours, 2) << x << "," << y << "\n" << charMap(image, kInk);
            EXPECT_LE(neighbours, 3) << x << "," << y << "\n" << charMap(image, kInk);
        }
    EXPECT_NEAR(count, 2 * M_PI * 15 * 0.9, 15);
}

TEST(RasterSurfaceCurve, RadiusZeroIsADotOfThePensWidthInBothStyles) {
    for (PenStyle style : {PenStyle::Solid, PenStyle::InsideSolid}) {
        SCOPED_TRACE(styleName(style));
        RasterSurface dot(15, 15), circle(15, 15, {}, style), ellipse(15, 15, {}, style);
        for (RasterSurface* s : {&dot, &circle, &ellipse}) s->setDrawWidth(5);
        dot.line({7, 7}, {7, 7}, kInk);
        circle.circle({7, 7}, 0, kInk);
        ellipse.ellipse({7, 7}, 0, kInk, 0.3f);
        EXPECT_EQ(extentOf(circle.view(), kInk).count, 21);
        EXPECT_EQ(gridOf(circle.view()), gridOf(dot.view()));
        EXPECT_EQ(gridOf(ellipse.view()), gridOf(dot.view()));
    }
}

struct EllipseCase {
    float aspect;
    int halfWidth;   // horizontal radius
    int halfHeight;  // vertical radius
};

TEST(RasterSurfaceCurve, EllipseAspectSetsTheOtherRadius) {
    // Below 1 the radius is horizontal; from 1 on it is vertical.
    const std::vector<EllipseCase> cases = {
        {0.6f, 20, 12}, {1.666f, 12, 20}, {1.0f, 20, 20},
        {-0.6f, 20, 12},           // the sign is ignored
        {NAN, 20, 20},             // not a number: a circle
        {0.0f, 20, 0},             // flattened to a level stroke
        {INFINITY, 0, 20},         // narrowed to an upright stroke
    };
    const Point c{30, 25};
    for (const EllipseCase& k : cases) {
        SCOPED_TRACE(testing::Message() << "aspect " << k.aspect);
        RasterSurface surface(61, 51);
        surface.ellipse(c, 20, kInk, k.aspect);
        const PixelImageView image = surface.view();
        const Extent e = extentOf(image, kInk);
        EXPECT_EQ(e.left, c.x - k.halfWidth);
        EXPECT_EQ(e.right, c.x + k.halfWidth);
        EXPECT_EQ(e.top, c.y - k.halfHeight);
        EXPECT_EQ(e.bottom, c.y + k.halfHeight);
        EXPECT_TRUE(hasColor(image, c.x + k.halfWidth, c.y, kInk));
        EXPECT_TRUE(hasColor(image, c.x, c.y - k.halfHeight, kInk));
        EXPECT_EQ(gridOf(image), mirrored(image, true, true));
    }
}

TEST(RasterSurfaceCurve, InsideSolidEllipseKeepsAWidePenWithinItsRadii) {
    RasterSurface surface(61, 51, {}, PenStyle::InsideSolid);
    surface.setDrawWidth(4);
    surface.ellipse({30, 25}, 20, kInk, 0.6f);
    const Extent e = extentOf(surface.view(), kInk);
    EXPECT_EQ(e.left, 10);
    EXPECT_EQ(e.right, 50);
    EXPECT_EQ(e.top, 13);
    EXPECT_EQ(e.bottom, 37);
    EXPECT_TRUE(hasColor(surface.view(), 13, 25, kInk));   // four pixels of stroke
    EXPECT_FALSE(hasColor(surface.view(), 14, 25, kInk));  // then the untouched inside
}

struct ArcCase {
    const char* name;
    float start;
    float end;
    std::function<bool(int dx, int dy)> allowed;  // offsets from the centre, y down
    std::vector<PixelPoint> reached;                  // offsets that must be drawn
};

TEST(RasterSurfaceCurve, ArcsRunCounterClockwiseFromStartToEnd) {
    const float pi = 4.0f * std::atan(1.0f);  // the renderers' single-precision π
    const int r = 10;
    const std::vector<ArcCase> cases = {
        // The Wave's two half circles: a C open to the right, an arch open downwards.
        {"left half", pi / 2, 3 * pi / 2, [](int dx, int) { return dx <= 0; }, {{0, -r}, {-r, 0}, {0, r}}},
        {"upper half", 0.0f, pi, [](int, int dy) { return dy <= 0; }, {{r, 0}, {0, -r}, {-r, 0}}},
        {"upper right quarter", 0.0f, pi / 2, [](int dx, int dy) { return dx >= 0 && dy <= 0; }, {{r, 0}, {0, -r}}},
        // From the top round the left and bottom to the right: all but a quarter.
        {"three quarters", pi / 2, 0.0f, [](int dx, int dy) { return dx <= 0 || dy >= 0; },
         {{0, -r}, {-r, 0}, {0, r}, {r, 0}}},
        {"equal angles: full circle", 1.0f, 1.0f, [](int, int) { return true; }, {{r, 0}, {0, -r}, {-r, 0}, {0, r}}},
    };
    const Point c{20, 20};
    for (const ArcCase& k : cases) {
        for (std::int32_t width : {1, 3}) {
            SCOPED_TRACE(testing::Message() << k.name << ", width " << width);
            RasterSurface surface(41, 41);
            surface.setDrawWidth(width);
            surface.arc(c, r, kInk, k.start, k.end);
            const PixelImageView image = surface.view();
            for (int y = 0; y < 41; ++y)
                for (int x = 0; x < 41; ++x)
                    if (hasColor(image, x, y, kInk)) {
                        ASSERT_TRUE(k.allowed(x - c.x, y - c.y)) << x << "," << y << "\n" << charMap(image, kInk);
                    }
            for (const PixelPoint& p : k.reached)
                EXPECT_TRUE(hasColor(image, c.x + p.x, c.y + p.y, kInk)) << p.x << "," << p.y << "\n"
                                                                             << charMap(image, kInk);
        }
    }
}

TEST(RasterSurfaceCurve, ArcIsThePartOfTheCircleItSpans) {
    // The two Wave halves of one circle together are the whole circle.
    const float pi = 4.0f * std::atan(1.0f);
    RasterSurface halves(41, 41), whole(41, 41);
    for (RasterSurface* s : {&halves, &whole}) s->setDrawWidth(3);
    halves.arc({20, 20}, 12, kInk, pi / 2, 3 * pi / 2);
    halves.arc({20, 20}, 12, kInk, 3 * pi / 2, pi / 2);
    whole.circle({20, 20}, 12, kInk);
    EXPECT_EQ(gridOf(halves.view()), gridOf(whole.view()));
}

}  // namespace
}  // namespace lumivane::test
