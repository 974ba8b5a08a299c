// Strokes from hostile designs: coordinates at the ends of the 32-bit range,
// huge radii and pen widths. Each must return promptly and leave the image
// unchanged or drawn as the geometry says.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <vector>

#include "support/RasterProbe.h"
#include "raster/RasterSurface.h"

namespace lumivane::test {
namespace {

// Runs drawing calls with coordinates, radii, widths and angles at their limits, each on its own
// 10 × 10 surface. Every case pairs a lambda with an exact ink count and, where position matters,
// points that must or must not be inked. One loop draws, takes the view and compares, so a new
// case needs only a table entry.
constexpr RgbColor kInk{255, 255, 255};
// The distance from kMin to kMax is 4294967295, which overflows 32 signed bits, and so does
// negating kMin.
constexpr std::int32_t kMin = INT32_MIN;
constexpr std::int32_t kMax = INT32_MAX;

struct ExtremeCase {
    const char* name;
    std::function<void(RasterSurface&)> draw;
    // An exact count, so stray ink fails as well as missing ink; 100 means the whole image is
    // covered.
    int count;  // ink pixels expected on the 10 × 10 image
    // Both lists default to empty, so cases whose count says enough can leave them out.
    std::vector<PixelPoint> drawn = {};
    std::vector<PixelPoint> untouched = {};
};

TEST(RasterSurfaceExtremes, StrokesAnywhereInThePlaneStayBoundedAndExact) {
    const float pi = 4.0f * std::atan(1.0f);
    const std::vector<ExtremeCase> cases = {
        {"thin line corner to corner of the plane",
         [](RasterSurface& s) { s.line({kMin, kMin}, {kMax, kMax}, kInk); }, 10, {{0, 0}, {5, 5}, {9, 9}}},
        {"thin level line across the plane", [](RasterSurface& s) { s.line({kMin, 3}, {kMax, 3}, kInk); }, 10,
         {{0, 3}, {9, 3}}},
        {"lineTo from the far corner",
         [](RasterSurface& s) {
             // lineTo starts at the current point, so this is the plane's diagonal again, drawn
             // from the opposite end.
             s.setCurrentPoint({kMax, kMax});
             s.lineTo({kMin, kMin}, kInk);
         },
         10, {{0, 0}, {9, 9}}},
        {"thin line wholly outside", [](RasterSurface& s) { s.line({kMax, kMin}, {kMax, kMax}, kInk); }, 0},
        {"most negative pen width is one pixel",
         [](RasterSurface& s) {
             s.setDrawWidth(kMin);
             s.line({0, 0}, {9, 0}, kInk);
         },
         10},
        {"widest pen far away",
         [](RasterSurface& s) {
             // Half this pen is about 1.07e9 pixels, so ink centred on x = kMin ends near x =
             // -1.07e9, far left of the image.
             s.setDrawWidth(kMax);
             s.line({kMin, kMin}, {kMin, kMax}, kInk);
         },
         0},
        {"widest pen dot on the image",
         [](RasterSurface& s) {
             s.setDrawWidth(kMax);
             s.line({3, 3}, {3, 3}, kInk);
         },
         100},
        {"wide line along the plane",
         [](RasterSurface& s) {
             // Three rows, 4 to 6, of ten pixels each give the 30.
             s.setDrawWidth(3);
             s.line({kMin, 5}, {kMax, 5}, kInk);
         },
         30, {{0, 4}, {9, 6}}, {{0, 3}, {9, 7}}},
        {"filled box over the plane with the widest pen",
         [](RasterSurface& s) {
             s.setDrawWidth(kMax);
             s.filledBox({kMin, kMin}, {kMax, kMax}, kInk);
         },
         100},
        {"box outline around the plane", [](RasterSurface& s) { s.box({kMin, kMin}, {kMax, kMax}, kInk); }, 0},
        {"inside-solid box around the plane with the widest pen",
         [](RasterSurface& s) {
             // Each side grows inwards by 2147483647 pixels: the left one covers x up to -2, the
             // right one starts at x = 1. Rows work the same way, so the hole is -1 to 0 both ways
             // and only pixel (0,0) of the image stays bare.
             s.setPenStyle(PenStyle::InsideSolid);
             s.setDrawWidth(kMax);
             s.box({kMin, kMin}, {kMax, kMax}, kInk);
         },
         99, {{1, 0}, {9, 9}}, {{0, 0}}},
        {"solid box around the plane with the widest pen",
         [](RasterSurface& s) {
             // Centred on the edges, the same pen reaches only about 1.07e9 pixels inwards, half
             // way to the image.
             s.setDrawWidth(kMax);
             s.box({kMin, kMin}, {kMax, kMax}, kInk);
         },
         0},
        {"circle of the largest radius around the image", [](RasterSurface& s) { s.circle({5, 5}, kMax, kInk); },
         0},
        {"circle of the largest radius reaching in from far left",
         [](RasterSurface& s) { s.circle({kMin + 3, 4}, kMax, kInk); }, 10, {{2, 0}, {2, 9}}},
        {"circle far off with the widest pen covering the image",
         [](RasterSurface& s) {
             // The image lies about 1.41 × kMax from the centre, so 0.41 × kMax outside the
             // circle, within the half pen of 0.5 × kMax.
             s.setDrawWidth(kMax);
             s.circle({kMax, kMax}, kMax, kInk);
         },
         100},
        {"inside-solid circle with the widest pen",
         [](RasterSurface& s) {
             // The inside style keeps ink within 7 pixels of the centre, however wide the pen.
             s.setPenStyle(PenStyle::InsideSolid);
             s.setDrawWidth(kMax);
             s.circle({kMin, kMin}, 7, kInk);
         },
         0},
        {"ellipse with the flattest aspect", [](RasterSurface& s) { s.ellipse({5, 5}, kMax, kInk, 1e-30f); }, 10,
         {{0, 5}, {9, 5}}},
        {"ellipse with the narrowest aspect", [](RasterSurface& s) { s.ellipse({5, 5}, kMax, kInk, 1e30f); }, 10,
         {{5, 0}, {5, 9}}},
        {"ellipse of the largest radius far away",
         [](RasterSurface& s) { s.ellipse({kMin, kMin}, kMax, kInk, 0.5f); }, 0},
        {"arc of the largest radius and huge angles",
         [](RasterSurface& s) { s.arc({5, 5}, kMax, kInk, -1e30f, 1e30f); }, 0},
        {"arc of the largest radius reaching in from far left",
         [&](RasterSurface& s) { s.arc({kMin + 3, 4}, kMax, kInk, -pi / 2, pi / 2); }, 10, {{2, 0}, {2, 9}}},
        {"arc with angles that are not numbers", [](RasterSurface& s) { s.arc({5, 5}, 3, kInk, NAN, 1.0f); }, 0},
        {"negative radii draw nothing",
         [&](RasterSurface& s) {
             // The three calls share one surface, so ink from any of them breaks the count of 0.
             s.circle({5, 5}, -4, kInk);
             s.ellipse({5, 5}, kMin, kInk, 0.5f);
             s.arc({5, 5}, kMin, kInk, 0.0f, pi);
         },
         0},
    };
    for (const ExtremeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new surface for each case keeps pen width, style and current point from leaking into
        // the next.
        RasterSurface surface(10, 10);
        c.draw(surface);
        const PixelImageView image = surface.view();
        EXPECT_EQ(extentOf(image, kInk).count, c.count) << charMap(image, kInk);
        // The count alone would accept a shape of the right size in the wrong place.
        for (const PixelPoint& p : c.drawn) EXPECT_TRUE(hasColor(image, p.x, p.y, kInk)) << p.x << "," << p.y;
        for (const PixelPoint& p : c.untouched)
            EXPECT_FALSE(hasColor(image, p.x, p.y, kInk)) << p.x << "," << p.y;
    }
}

}  // namespace
}  // namespace lumivane::test
