// Wide lines drawn from estimated row bounds against the plain rasteriser
// that solves every row from its absolute position: the same pixels for
// every pen, slope and end point, far outside the image too, band by band,
// and on several threads at once.
#include "raster/LineRaster.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/PixelCanvas.h"

namespace lumivane {
namespace {

using test::drawBandsOnThreads;
using test::drawInBands;

constexpr std::int64_t kWidth = 67;
constexpr std::int64_t kHeight = 53;

struct Image : test::PixelCanvas {
    Image() : PixelCanvas(kWidth, kHeight) {}
};

struct LineCase {
    const char* name;
    Point from, to;
};

// Lines through the image at many slopes (the pleats turn about the centre),
// level, upright and zero-length ones, whole-number lengths, and ends far
// outside, within and past the reach where bounds are estimated.
std::vector<LineCase> lineCases() {
    std::vector<LineCase> cases = {
        {"level", {-5, 20}, {80, 20}},
        {"upright", {30, -9}, {30, 70}},
        {"upright through the image", {0, -30}, {0, 200}},
        {"upright at the right edge", {66, 3}, {66, 300}},
        {"upright beside the image", {-4, -30}, {-4, 200}},
        {"upright, short", {40, 30}, {40, 33}},
        {"upright, ends far outside", {17, -16000000}, {17, 16000000}},
        {"upright past the estimated reach", {20, -20000000}, {20, 20000000}},
        {"a dot", {33, 26}, {33, 26}},
        {"a dot outside", {-3, 60}, {-3, 60}},
        {"falling diagonal", {0, 0}, {66, 52}},
        {"rising diagonal", {0, 52}, {52, 0}},
        {"slope two", {10, 0}, {36, 52}},
        {"sides 3-4-5", {0, 0}, {39, 52}},
        {"sides 4-3-5", {-3, 1}, {49, 40}},
        {"sides 5-12-13", {50, -2}, {30, 46}},
        {"slope one half", {0, 10}, {66, 43}},
        {"nearly level", {-40, 25}, {110, 27}},
        {"nearly upright", {31, -40}, {32, 95}},
        {"short and steep", {20, 20}, {23, 29}},
        {"ends far outside", {-100000, -77777}, {100003, 77790}},
        {"ends far outside, nearly level", {-16000000, 20}, {16000001, 33}},
        {"past the estimated reach", {-20000000, 26}, {20000000, 30}},
        {"ends at the plane's corners", {INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}},
        {"one end at the plane's edge", {20, 20}, {INT32_MAX, 25}},
        {"left of the image", {-90, -10}, {-60, 70}},
        {"below the image", {10, 200}, {50, 90}},
    };
    // The pleats: lines about the centre, the top end moving right.
    for (std::int32_t p = 0; p <= kWidth; p += 6)
        cases.push_back({"turning", {p, 0}, {static_cast<std::int32_t>(kWidth) - p, static_cast<std::int32_t>(kHeight)}});
    for (std::int32_t p = 0; p <= kHeight; p += 5)
        cases.push_back({"turning down", {0, p}, {static_cast<std::int32_t>(kWidth), static_cast<std::int32_t>(kHeight) - p}});
    return cases;
}

const std::int32_t kWidths[] = {2, 3, 4, 7, 16, 17, 33, 120, 100000};

TEST(LineRaster, EstimatedRowsGiveThePixelsOfThePlainRasteriser) {
    for (std::int32_t width : kWidths) {
        Image fast, plain;
        std::uint32_t pixel = 1;
        for (const LineCase& lc : lineCases()) {
            for (const auto& [from, to] : {std::pair{lc.from, lc.to}, std::pair{lc.to, lc.from}}) {
                drawWideLine(fast.rows(), from, to, width, pixel);
                drawWideLineRowByRow(plain.rows(), from, to, width, pixel);
                ++pixel;  // each line its own colour, so one drawn in the wrong order shows
                ASSERT_EQ(fast.pixels, plain.pixels) << lc.name << ", width " << width << ", from " << from.x
                                                     << "," << from.y << " to " << to.x << "," << to.y;
            }
        }
    }
}

// Long lines through a larger image, one at a time: most of their rows lie
// between the caps and the ends' side lines, where the bounds are carried
// from row to row in whole numbers. Every pleat of the picture at the pens
// the patterns use, and lines of whole-number length, whose bounds fall on
// simple fractions and whole numbers, some of them exactly on a pixel's
// edge, both ways round.
TEST(LineRaster, CarriedMiddleRowsGiveThePixelsOfThePlainRasteriser) {
    constexpr std::int32_t w = 160;
    constexpr std::int32_t h = 90;
    std::vector<std::pair<Point, Point>> lines;
    for (std::int32_t p = 0; p <= w; ++p) lines.push_back({{p, 0}, {w - p, h}});
    for (std::int32_t p = 0; p <= h; ++p) lines.push_back({{0, p}, {w, h - p}});
    for (const auto& [a, b] : {std::pair{3, 4}, std::pair{4, 3}, std::pair{5, 12}, std::pair{12, 5}, std::pair{8, 15},
                               std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}})
        for (std::int32_t k = 1; k * std::min(a, b) <= w; k += 3) {
            lines.push_back({{7, -3}, {7 + k * a, -3 + k * b}});
            lines.push_back({{w - 2, 5}, {w - 2 - k * a, 5 + k * b}});
        }
    for (std::int32_t pen : {2, 3, 4, 5, 6, 8, 11}) {
        test::PixelCanvas fast(w, h), plain(w, h);
        std::uint32_t pixel = 1;
        for (const auto& [from, to] : lines) {
            for (const auto& [a, b] : {std::pair{from, to}, std::pair{to, from}}) {
                drawWideLine(fast.rows(), a, b, pen, pixel);
                drawWideLineRowByRow(plain.rows(), a, b, pen, pixel);
                ++pixel;
                ASSERT_EQ(fast.pixels, plain.pixels)
                    << "pen " << pen << ", from " << a.x << "," << a.y << " to " << b.x << "," << b.y;
            }
        }
    }
}

TEST(LineRaster, BandsDrawnOneByOneLeaveThePixelsOfTheWhole) {
    for (std::int64_t bandRows : {1, 7, 20}) {
        Image banded, whole;
        std::uint32_t pixel = 1;
        for (std::int32_t width : kWidths) {
            for (const LineCase& lc : lineCases()) {
                drawInBands(banded, bandRows,
                            [&](const PixelRows& band) { drawWideLine(band, lc.from, lc.to, width, pixel); });
                drawWideLineRowByRow(whole.rows(), lc.from, lc.to, width, pixel);
                ++pixel;
            }
        }
        EXPECT_EQ(banded.pixels, whole.pixels) << "bands of " << bandRows << " rows";
    }
}

TEST(LineRaster, ThreadsDrawingBandsAtOnceLeaveThePixelsOfOne) {
    const auto drawAll = [](const PixelRows& rows) {
        std::uint32_t pixel = 1;
        for (std::int32_t width : kWidths)
            for (const LineCase& lc : lineCases()) drawLine(rows, lc.from, lc.to, width, pixel++);
    };
    Image one, many;
    drawAll(one.rows());
    drawBandsOnThreads(many, 9, drawAll);
    EXPECT_EQ(many.pixels, one.pixels);
}

}  // namespace
}  // namespace lumivane
