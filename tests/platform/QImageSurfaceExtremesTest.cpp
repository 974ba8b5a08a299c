// Strokes from hostile designs: coordinates at the ends of the 32-bit range,
// huge radii and pen widths. Each must return promptly and leave the image
// unchanged or drawn as the geometry says.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <vector>

#include "support/PixelProbe.h"
#include "platform/QImageSurface.h"

namespace lumivane::test {
namespace {

// Runs a table of drawing calls, each on its own 10 × 10 surface, and compares the white pixels
// they leave with an expected count and with sample points. Clipped geometry gives the numbers, so
// a coordinate that wraps shows up as ink in the wrong place or none at all. The counts need a
// default ground that is not white. A separate test covers the current point, which text moves
// even where no pixel is visible.
constexpr RgbColor kInk{255, 255, 255};
constexpr std::int32_t kMin = INT32_MIN;
constexpr std::int32_t kMax = INT32_MAX;

// One row of the table. draw gets a fresh surface, so the pen width, pen style or current point
// set in one row cannot reach the next. Both point lists default to empty for rows whose count
// says enough.
struct ExtremeCase {
    const char* name;
    std::function<void(QImageSurface&)> draw;
    int count;  // ink pixels expected on the 10 × 10 image; -1: any
    std::vector<QPoint> drawn = {};
    std::vector<QPoint> untouched = {};
};

TEST(QImageSurfaceExtremes, StrokesAnywhereInThePlaneStayBoundedAndExact) {
    // Some lambdas below capture pi by reference, so they have to run before this test body ends,
    // as they do in the loop.
    const float pi = 4.0f * std::atan(1.0f);
    // Where a curve reaches in from far left, its centre is at x = kMin + 3 and its radius is
    // kMax, so its rightmost point is at kMin + 3 + kMax = 2. Over ten rows the bend of so large a
    // curve is far less than a pixel, which leaves column 2 inked in each row: 10 pixels.
    const std::vector<ExtremeCase> cases = {
        {"thin line corner to corner of the plane",
         [](QImageSurface& s) { s.line({kMin, kMin}, {kMax, kMax}, kInk); }, 10, {{0, 0}, {5, 5}, {9, 9}}},
        {"thin level line across the plane", [](QImageSurface& s) { s.line({kMin, 3}, {kMax, 3}, kInk); }, 10,
         {{0, 3}, {9, 3}}},
        {"lineTo from the far corner",
         [](QImageSurface& s) {
             // lineTo takes its start from the current point, so this must come first.
             s.setCurrentPoint({kMax, kMax});
             s.lineTo({kMin, kMin}, kInk);
         },
         10, {{0, 0}, {9, 9}}},
        {"thin line wholly outside", [](QImageSurface& s) { s.line({kMax, kMin}, {kMax, kMax}, kInk); }, 0},
        {"most negative pen width is one pixel",
         [](QImageSurface& s) {
             // kMin has no positive counterpart in 32 bits, so a width made positive by negation
             // would overflow. The ten pixels expected are row 0, one pixel thick.
             s.setDrawWidth(kMin);
             s.line({0, 0}, {9, 0}, kInk);
         },
         10},
        {"widest pen far away",
         [](QImageSurface& s) {
             // Half the pen is about 2^30, so ink around x = kMin ends near -2^30, still far left
             // of the image.
             s.setDrawWidth(kMax);
             s.line({kMin, kMin}, {kMin, kMax}, kInk);
         },
         0},
        {"widest pen dot on the image",
         [](QImageSurface& s) {
             s.setDrawWidth(kMax);
             s.line({3, 3}, {3, 3}, kInk);
         },
         100},
        {"wide line along the plane",
         [](QImageSurface& s) {
             // Three pixels centred on row 5 cover rows 4 to 6, which makes 30 pixels and leaves
             // rows 3 and 7 bare.
             s.setDrawWidth(3);
             s.line({kMin, 5}, {kMax, 5}, kInk);
         },
         30, {{0, 4}, {9, 6}}, {{0, 3}, {9, 7}}},
        {"filled box over the plane with the widest pen",
         [](QImageSurface& s) {
             s.setDrawWidth(kMax);
             s.filledBox({kMin, kMin}, {kMax, kMax}, kInk);
         },
         100},
        {"box outline around the plane", [](QImageSurface& s) { s.box({kMin, kMin}, {kMax, kMax}, kInk); }, 0},
        {"inside-solid box around the plane with the widest pen",
         [](QImageSurface& s) {
             // The whole pen lies inside the box here. The left band covers kMin to kMin + kMax -
             // 1 = -2, the right band 1 to kMax, and the rows go the same way. Only columns and
             // rows -1 and 0 stay open, and of that hole the image shows just (0, 0), hence 99.
             s.setPenStyle(PenStyle::InsideSolid);
             s.setDrawWidth(kMax);
             s.box({kMin, kMin}, {kMax, kMax}, kInk);
         },
         99, {{1, 0}, {9, 9}}, {{0, 0}}},
        {"solid box around the plane with the widest pen",
         [](QImageSurface& s) {
             // A solid pen is centred on the edge, so only half of it reaches inwards and the
             // bands stop about 2^30 short of the image.
             s.setDrawWidth(kMax);
             s.box({kMin, kMin}, {kMax, kMax}, kInk);
         },
         0},
        {"circle of the largest radius around the image", [](QImageSurface& s) { s.circle({5, 5}, kMax, kInk); },
         0},
        {"circle of the largest radius reaching in from far left",
         [](QImageSurface& s) { s.circle({kMin + 3, 4}, kMax, kInk); }, 10, {{2, 0}, {2, 9}}},
        {"circle far off with the widest pen covering the image",
         [](QImageSurface& s) {
             // The image is about 1.41 × kMax from the centre, so 0.41 × kMax outside the circle.
             // Half the pen reaches 0.5 × kMax and covers it.
             s.setDrawWidth(kMax);
             s.circle({kMax, kMax}, kMax, kInk);
         },
         100},
        {"inside-solid circle with the widest pen",
         [](QImageSurface& s) {
             s.setPenStyle(PenStyle::InsideSolid);
             s.setDrawWidth(kMax);
             s.circle({kMin, kMin}, 7, kInk);
         },
         0},
        {"ellipse with the flattest aspect", [](QImageSurface& s) { s.ellipse({5, 5}, kMax, kInk, 1e-30f); }, 10,
         {{0, 5}, {9, 5}}},
        {"ellipse with the narrowest aspect", [](QImageSurface& s) { s.ellipse({5, 5}, kMax, kInk, 1e30f); }, 10,
         {{5, 0}, {5, 9}}},
        {"ellipse of the largest radius far away",
         [](QImageSurface& s) { s.ellipse({kMin, kMin}, kMax, kInk, 0.5f); }, 0},
        {"arc of the largest radius and huge angles",
         [](QImageSurface& s) { s.arc({5, 5}, kMax, kInk, -1e30f, 1e30f); }, 0},
        {"arc of the largest radius reaching in from far left",
         [&](QImageSurface& s) { s.arc({kMin + 3, 4}, kMax, kInk, -pi / 2, pi / 2); }, 10, {{2, 0}, {2, 9}}},
        {"arc with angles that are not numbers", [](QImageSurface& s) { s.arc({5, 5}, 3, kInk, NAN, 1.0f); }, 0},
        {"negative radii draw nothing",
         [&](QImageSurface& s) {
             // kMin stands beside an ordinary negative radius because its absolute value does not
             // fit in 32 bits.
             s.circle({5, 5}, -4, kInk);
             s.ellipse({5, 5}, kMin, kInk, 0.5f);
             s.arc({5, 5}, kMin, kInk, 0.0f, pi);
         },
         0},
        {"text far past the bottom right",
         [](QImageSurface& s) {
             s.setCurrentPoint({kMax, kMax});
             s.print("far\nfar");
         },
         0},
        {"text far before the top left",
         [](QImageSurface& s) {
             s.setCurrentPoint({kMin, kMin});
             s.print("far\nfar");
         },
         0},
        {"text in absurd font sizes",
         [](QImageSurface& s) {
             // How much ink appears is left open with -1, so this row only asks that each size,
             // NaN included, comes back from print.
             for (double size : {1e9, -5.0, 0.0, static_cast<double>(NAN)}) {
                 FontSpec f;
                 f.size = size;
                 s.setFont(f);
                 s.setCurrentPoint({0, -5});
                 s.print("W");
             }
         },
         -1},
    };
    for (const ExtremeCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImageSurface surface(10, 10);
        c.draw(surface);
        const QImage& image = surface.image();
        if (c.count >= 0) {
            EXPECT_EQ(extentOf(image, kInk).count, c.count) << charMap(image, kInk);
        }
        for (const QPoint& p : c.drawn) EXPECT_TRUE(hasColor(image, p.x(), p.y(), kInk)) << p.x() << "," << p.y();
        // These points lie right beside expected ink and catch a stroke that is a pixel too wide
        // or shifted.
        for (const QPoint& p : c.untouched)
            EXPECT_FALSE(hasColor(image, p.x(), p.y(), kInk)) << p.x() << "," << p.y();
    }
}

TEST(QImageSurfaceExtremes, CurrentPointSaturatesAfterTextAtTheBottomOfThePlane) {
    QImageSurface surface(10, 10);
    // Only three pixels remain below the start, less than the three printed lines need, so y must
    // stop at kMax instead of wrapping to a negative value. x returns to the left edge of the
    // text.
    surface.setCurrentPoint({kMax - 3, kMax - 3});
    surface.print("a\nb\nc");
    EXPECT_EQ(surface.currentPoint(), (Point{kMax - 3, kMax}));
}

}  // namespace
}  // namespace lumivane::test
