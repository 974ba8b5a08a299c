// Rings drawn from rows kept as offsets from the centre against the plain
// rasteriser that works every row out from its absolute position: the same
// pixels for every shape, pen, sector and centre, far outside the image
// too, band by band, and on several threads at once.
#include "raster/RingRaster.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "support/PixelCanvas.h"

namespace lumivane {
namespace {

using test::drawBandsOnThreads;
using test::drawInBands;

constexpr std::int64_t kWidth = 61;
constexpr std::int64_t kHeight = 47;

struct Image : test::PixelCanvas {
    Image() : PixelCanvas(kWidth, kHeight) {}
};

struct SectorCase {
    const char* name;
    bool none;  // no sector: the whole ring
    double start, end;
};

// Angles as the strokes get them (single precision), wide and narrow ones,
// some ending on an axis, and sectors that take in everything or nothing.
std::vector<SectorCase> sectorCases() {
    const float pi = static_cast<float>(4.0 * std::atan(1.0));
    return {
        {"whole ring", true, 0, 0},
        {"left half", false, pi / 2.0f, 3.0f * pi / 2.0f},
        {"upper half", false, 0.0f, pi},
        {"lower half", false, pi, 2.0f * pi},
        {"narrow", false, 0.3, 0.9},
        {"wide, across the axis", false, 5.5, 2.1},
        {"a sliver", false, 1.0, 1.0 + 1e-7},
        {"a whole turn", false, -pi, pi},
        {"angles that are not numbers", false, NAN, 1.0},
    };
}

// Shapes as a pen draws them, and raw rings with odd radii: exact
// Pythagorean chords, bounds a hair from whole numbers, no hole, a hole
// wider than the ring.
std::vector<std::pair<std::string, Ring>> ringShapes() {
    std::vector<std::pair<std::string, Ring>> shapes;
    for (double rx : {0.0, 1.0, 5.0, 13.0, 22.5, 40.0}) {
        for (double aspect : {1.0, 0.6, 1.7}) {
            for (std::int32_t width : {1, 2, 7, 19}) {
                for (PenStyle style : {PenStyle::Solid, PenStyle::InsideSolid}) {
                    const std::string name = "pen " + std::to_string(width) +
                                             (style == PenStyle::Solid ? " solid" : " inside") + " rx " +
                                             std::to_string(rx) + " aspect " + std::to_string(aspect);
                    shapes.emplace_back(name, penRing({}, rx, rx * aspect, width, style));
                }
            }
        }
    }
    shapes.emplace_back("chords on whole numbers", Ring{{}, 5.0, 5.0, 3.0, 3.0});
    shapes.emplace_back("bounds just past whole numbers", Ring{{}, 10.0000001, 9.0000000001, 4.9999999, 3.0000002});
    shapes.emplace_back("bounds a tolerance from whole numbers",
                        Ring{{}, 12.0 - 1.5e-7, 8.0 - 3e-7, 6.0 + 1.5e-7, 2.0});
    shapes.emplace_back("no hole", Ring{{}, 9.5, 14.5, 0.0, 3.0});
    shapes.emplace_back("hole wider than the ring", Ring{{}, 6.0, 6.0, 9.0, 9.0});
    shapes.emplace_back("taller than the table keeps", Ring{{}, 30.0, 40000.0, 20.0, 39990.0});
    return shapes;
}

// Centres in the image, on and past its edges, far out and past the reach
// of kept rows, one after another: later rings of a shape reuse its rows.
const Point kCentres[] = {{30, 23},        {0, 0},       {60, 46},          {-7, 20},     {70, 12},
                          {31, -30},       {29, 80},     {-65000, 10},      {65536, 23},  {65537, 23},
                          {-70000, 23},    {20, 1 << 20}, {INT32_MAX, INT32_MIN}, {33, 24}, {12, 40}};

TEST(RingRaster, KeptRowsGiveThePixelsOfThePlainRasteriser) {
    for (const SectorCase& sc : sectorCases()) {
        const ArcSector sector(sc.start, sc.end);
        const ArcSector* maybe = sc.none ? nullptr : &sector;
        for (const auto& [name, shape] : ringShapes()) {
            Image fast, plain;
            std::uint32_t pixel = 1;
            for (const Point& centre : kCentres) {
                Ring ring = shape;
                ring.centre = centre;
                drawRing(fast.rows(), ring, maybe, pixel);
                drawRingRowByRow(plain.rows(), ring, maybe, pixel);
                ++pixel;  // each ring its own colour, so a ring drawn in the wrong order shows
                ASSERT_EQ(fast.pixels, plain.pixels)
                    << sc.name << ", " << name << ", centre " << centre.x << "," << centre.y;
            }
        }
    }
}

TEST(RingRaster, BandsDrawnOneByOneLeaveThePixelsOfTheWhole) {
    const ArcSector halfTurn(std::numbers::pi / 2, 3 * std::numbers::pi / 2);
    const ArcSector narrow(0.3, 0.9);
    const ArcSector* sectors[] = {nullptr, &halfTurn, &narrow};
    for (std::int64_t bandRows : {1, 7, 20}) {
        for (const ArcSector* sector : sectors) {
            Image banded, whole;
            std::uint32_t pixel = 1;
            for (const auto& [name, shape] : ringShapes()) {
                for (const Point& centre : {Point{30, 23}, Point{5, 40}, Point{58, 2}}) {
                    Ring ring = shape;
                    ring.centre = centre;
                    drawInBands(banded, bandRows,
                                [&](const PixelRows& band) { drawRing(band, ring, sector, pixel); });
                    drawRingRowByRow(whole.rows(), ring, sector, pixel);
                    ++pixel;
                }
            }
            EXPECT_EQ(banded.pixels, whole.pixels) << "bands of " << bandRows << " rows";
        }
    }
}

// Each thread keeps its own rows: threads drawing their bands of the same
// strokes at once, as the surface has them do, change nothing.
TEST(RingRaster, ThreadsDrawingBandsAtOnceLeaveThePixelsOfOne) {
    const ArcSector halfTurn(std::numbers::pi / 2, 3 * std::numbers::pi / 2);
    const auto drawAll = [&](const PixelRows& rows) {
        std::uint32_t pixel = 1;
        for (int pass = 0; pass < 20; ++pass) {
            for (const auto& [name, shape] : ringShapes()) {
                Ring ring = shape;
                ring.centre = {pass * 3 - 10, 23};
                drawRing(rows, ring, pass % 2 ? &halfTurn : nullptr, pixel++);
            }
        }
    };
    Image one, many;
    drawAll(one.rows());
    drawBandsOnThreads(many, 12, drawAll);
    EXPECT_EQ(many.pixels, one.pixels);
}

}  // namespace
}  // namespace lumivane
