// A picture handed out a band of rows at a time: a surface still to be drawn
// draws each band on its own into memory of its thread's, and must give
// exactly the pixels it gives drawn whole, for any band height, order and
// thread count; the bitmap written from bands is the one written from the
// whole picture, and a failing sink ends the writing on any thread count.
#include "raster/PictureBands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <vector>

#include "raster/BmpWriter.h"
#include "raster/PngWriter.h"
#include "raster/RasterSurface.h"

namespace lumivane {
namespace {

// Every kind of stroke, crossing band edges at many rows, after a clear.
void drawStrokes(RasterSurface& s) {
    s.setBackColor({10, 20, 30});
    s.setDrawWidth(1);
    s.line({-20, 5}, {320, 250}, {255, 0, 0});
    s.setDrawWidth(9);
    s.line({300, -10}, {4, 260}, {0, 255, 0});
    s.box({20, 30}, {200, 180}, {0, 0, 255});
    s.filledBox({150, 100}, {280, 240}, {255, 255, 0});
    s.setDrawWidth(3);
    s.circle({150, 128}, 90, {0, 255, 255});
    s.ellipse({60, 200}, 70, {255, 0, 255}, 0.4f);
    s.arc({250, 40}, 60, {128, 128, 128}, 0.5f, 4.0f);
}

// The rows the bands give, put back in place.
std::vector<std::uint32_t> gathered(const PictureBands& bands, int bandRows, bool bottomUp, unsigned threads) {
    std::vector<std::uint32_t> all(static_cast<std::size_t>(bands.width) * bands.height, 0);
    std::vector<int> seen;
    std::mutex m;
    bands.forEach(bandRows, bottomUp, threads, [&](std::size_t index, const PixelImageView& rows) {
        const int first = static_cast<int>(index) * bandRows;
        for (int r = 0; r < rows.height; ++r)
            std::memcpy(&all[static_cast<std::size_t>(first + r) * bands.width], rows.row(r),
                        static_cast<std::size_t>(rows.width) * 4);
        std::lock_guard lock(m);
        seen.push_back(static_cast<int>(index));
    });
    EXPECT_EQ(seen.size(), static_cast<std::size_t>((bands.height + bandRows - 1) / bandRows));
    return all;
}

std::vector<std::uint32_t> whole(const RasterSurface& s) {
    const PixelImageView v = s.view();
    std::vector<std::uint32_t> all(static_cast<std::size_t>(v.width) * v.height);
    for (int y = 0; y < v.height; ++y)
        std::memcpy(&all[static_cast<std::size_t>(y) * v.width], v.row(y), static_cast<std::size_t>(v.width) * 4);
    return all;
}

TEST(PictureBands, ASurfaceDrawnBandByBandGivesThePixelsDrawnWhole) {
    for (const unsigned surfaceThreads : {1u, 3u}) {
        RasterSurface s(301, 257, {}, PenStyle::Solid);
        s.setThreads(surfaceThreads);
        s.setStrokesWait(true);
        drawStrokes(s);
        for (const int bandRows : {1, 7, 64, 256, 400}) {
            for (const bool bottomUp : {false, true}) {
                for (const unsigned threads : {1u, 4u}) {
                    const auto bands = gathered(s.bands(), bandRows, bottomUp, threads);
                    RasterSurface reference = s;  // drawn whole, the surface itself left waiting
                    EXPECT_TRUE(bands == whole(reference))
                        << bandRows << " rows, " << threads << " threads, bottom up " << bottomUp;
                }
            }
        }
        // Once drawn, the bands are the surface's own rows.
        const auto drawn = whole(s);
        EXPECT_TRUE(gathered(s.bands(), 50, true, 2) == drawn);
    }
}

std::vector<unsigned char> bitmap(const PictureBands& bands, unsigned threads, std::size_t limit = SIZE_MAX) {
    std::vector<unsigned char> bytes;
    const bool ok = writeBmp24Bands(bands, [&](const unsigned char* data, std::size_t count) {
        if (bytes.size() + count > limit) return false;
        bytes.insert(bytes.end(), data, data + count);
        return true;
    }, threads);
    EXPECT_EQ(ok, limit == SIZE_MAX);
    return bytes;
}

TEST(PictureBands, TheBitmapFromBandsIsTheBitmapOfTheWholeAndStopsWhenTheSinkFails) {
    // 2000 × 300 makes several bands of the writer's; 301 pads every row.
    for (const int width : {301, 2000}) {
        RasterSurface s(width, 300, {}, PenStyle::Solid);
        s.setStrokesWait(true);
        drawStrokes(s);
        RasterSurface reference = s;
        const PixelImageView view = reference.view();
        std::vector<unsigned char> expected;
        ASSERT_TRUE(writeBmp24(view, [&](const unsigned char* data, std::size_t count) {
            expected.insert(expected.end(), data, data + count);
            return true;
        }));
        for (const unsigned threads : {1u, 2u, 5u}) EXPECT_TRUE(bitmap(s.bands(), threads) == expected) << threads;
        // Failing in the header, in the first band written and in a later one.
        for (const std::size_t limit : {std::size_t{10}, std::size_t{60}, expected.size() / 2, expected.size() - 1})
            EXPECT_LT(bitmap(s.bands(), 3, limit).size(), expected.size()) << limit;
    }
}

// A band that could not be drawn (no memory for it) comes without pixels:
// both writers fail, and the bitmap's later bands do not wait for it forever.
TEST(PictureBands, ABandWithoutPixelsFailsBothWriters) {
    RasterSurface s(2000, 300, {}, PenStyle::Solid);
    s.setStrokesWait(true);
    drawStrokes(s);
    const PictureBands drawn = s.bands();
    PictureBands missingOne = drawn;
    missingOne.forEach = [&drawn](int bandRows, bool bottomUp, unsigned threads, const BandTaker& take) {
        drawn.forEach(bandRows, bottomUp, threads, [&](std::size_t index, const PixelImageView& rows) {
            take(index, index == 1 ? PixelImageView{} : rows);
        });
    };
    const ByteSink anywhere = [](const unsigned char*, std::size_t) { return true; };
    for (const unsigned threads : {1u, 3u}) {
        EXPECT_FALSE(writeBmp24Bands(missingOne, anywhere, threads)) << threads;
        EXPECT_FALSE(writePngBands(missingOne, anywhere, {.threads = threads})) << threads;
    }
}

}  // namespace
}  // namespace lumivane
