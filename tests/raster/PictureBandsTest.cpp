// A picture handed out a band of rows at a time: a surface still to be drawn
// draws each band on its own into memory of its thread's, and must give
// exactly the pixels it gives drawn whole, for any band height, order and
// thread count; the bitmap written from bands is the one written from the
// whole picture, and a failing sink ends the writing on any thread count.
#include "raster/PictureBands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "raster/BmpWriter.h"
#include "raster/PngWriter.h"
#include "raster/RasterSurface.h"
#include "raster/TextPrinter.h"
#include "render/TiledPicture.h"

namespace lumivane {
namespace {

// Every kind of stroke, crossing band edges at many rows, after a clear.
void drawStrokes(RasterSurface& s) {
    s.setBackColor({10, 20, 30});
    s.setDrawWidth(1);
    s.line({-20, 5}, {320, 250}, {255, 0, 0});
    // Shallow thin lines, which a band steps over only where they cross it:
    // long and nearly level, rising right to left, and starting far out.
    s.line({0, 128}, {300, 131}, {255, 128, 0});
    s.line({300, 30}, {0, 61}, {255, 128, 64});
    s.line({-100000, 10}, {100000, 250}, {128, 255, 0});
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


// The rows shown to a watcher as the bands are drawn, on any thread count:
// every row once, from the row its band starts at, with the pixels the file
// writer takes; a band that could not be drawn is not shown, and the
// writer's own result stands.
TEST(PictureBands, SeenAsDrawnShowsEveryRowOnceAtItsPlace) {
    RasterSurface s(301, 257, {}, PenStyle::Solid);
    s.setStrokesWait(true);
    drawStrokes(s);
    RasterSurface reference = s;
    const auto expected = whole(reference);
    for (const int bandRows : {1, 7, 64, 300}) {
        for (const unsigned threads : {1u, 4u}) {
            std::vector<std::uint32_t> seenPixels(expected.size(), 0);
            std::vector<int> timesSeen(257, 0);
            std::mutex m;
            const PictureBands watched = seenAsDrawn(s.bands(), [&](int top, const PixelImageView& rows) {
                std::lock_guard lock(m);
                for (int r = 0; r < rows.height; ++r) {
                    ++timesSeen[static_cast<std::size_t>(top + r)];
                    std::memcpy(&seenPixels[static_cast<std::size_t>(top + r) * 301], rows.row(r), 301 * 4);
                }
            });
            EXPECT_TRUE(gathered(watched, bandRows, true, threads) == expected) << bandRows << " rows";
            EXPECT_TRUE(seenPixels == expected) << bandRows << " rows, " << threads << " threads";
            EXPECT_TRUE(std::all_of(timesSeen.begin(), timesSeen.end(), [](int n) { return n == 1; }))
                << bandRows << " rows, " << threads << " threads";
        }
    }
    const PictureBands drawn = s.bands();
    PictureBands missingOne = drawn;
    missingOne.forEach = [&drawn](int bandRows, bool bottomUp, unsigned threads, const BandTaker& take) {
        drawn.forEach(bandRows, bottomUp, threads, [&](std::size_t index, const PixelImageView& rows) {
            take(index, index == 1 ? PixelImageView{} : rows);
        });
    };
    std::vector<int> tops;
    std::mutex m;
    const PictureBands watched = seenAsDrawn(missingOne, [&](int top, const PixelImageView&) {
        std::lock_guard lock(m);
        tops.push_back(top);
    });
    std::vector<bool> taken;
    watched.forEach(16, false, 3, [&](std::size_t, const PixelImageView& rows) {
        std::lock_guard lock(m);
        taken.push_back(rows.pixels != nullptr);
    });
    std::sort(tops.begin(), tops.end());
    std::vector<int> expectedTops;
    for (int top = 0; top < 257; top += 16)
        if (top != 16) expectedTops.push_back(top);
    EXPECT_EQ(tops, expectedTops) << "the band without pixels is not shown, every other is";
    EXPECT_EQ(std::count(taken.begin(), taken.end(), false), 1) << "the taker still has every band";
}

// A tile drawn on a waiting source and copied across a waiting display: the
// copies wait too, each band drawing only the source rows it shows, and give
// the pixels of copies made at once. Blocks from the source's corner (as
// tiles are), from inside it, overlapping and reaching past either image.
TEST(PictureBands, TileCopiesWaitAndGiveThePixelsOfCopiesMadeAtOnce) {
    std::vector<TileCopy> blocks = visibleTileCopies(301, 257, 70, 45, 5, 6);
    blocks.push_back({30, 20, 100, 90, 120, 80});
    blocks.push_back({0, 0, 250, 200, 200, 200});
    blocks.push_back({-10, 240, -5, 3, 60, 40});
    const auto build = [&blocks](RasterSurface& source, RasterSurface& display, bool wait) {
        source.setStrokesWait(wait);
        display.setStrokesWait(wait);
        drawStrokes(source);
        display.setBackColor({1, 2, 3});
        display.copyBlocksFrom(source, blocks);
        display.setDrawWidth(5);
        display.line({0, 0}, {300, 256}, {9, 9, 9});  // a stroke after the copies
    };
    RasterSurface atOnceSource(301, 257), atOnce(301, 257);
    build(atOnceSource, atOnce, false);
    const auto expected = whole(atOnce);
    RasterSurface source(301, 257), display(301, 257);
    build(source, display, true);
    source.setBackColor({200, 0, 0});  // the copies kept what the source held when copied
    for (const int bandRows : {1, 7, 44, 300}) {
        for (const unsigned threads : {1u, 4u}) {
            EXPECT_TRUE(gathered(display.bands(), bandRows, true, threads) == expected)
                << bandRows << " rows, " << threads << " threads";
        }
    }
    display.setThreads(3);
    EXPECT_TRUE(whole(display) == expected);  // and drawn whole on several threads
}

// Marks a text's rows the way a font system that remembers what it printed
// would: each line is a bar whose shade counts the calls before it, so a
// text printed twice, or out of order, shows. Writes only the rows it is
// given, and tells which rows it may touch.
struct CountingPrinter final : TextPrinter {
    mutable int calls = 0;
    mutable std::vector<std::thread::id> threads;
    static constexpr int kLine = 6;

    Point print(const PixelRows& rows, int, const FontSpec&, RgbColor fore, Point at, std::string_view text) const override {
        const auto lines = static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\n') + 1);
        if (rows.bits) {
            ++calls;
            threads.push_back(std::this_thread::get_id());
            const std::uint32_t ink = pixelOf({fore.red, fore.green, (fore.blue + 40 * calls) % 256});
            for (std::int32_t l = 0; l < lines; ++l)
                rows.rect(at.x, at.y + l * kLine, at.x + 8 * static_cast<std::int32_t>(text.size()), at.y + l * kLine + 3, ink);
        }
        return {at.x, at.y + lines * kLine};
    }
    TextPlace place(int, const FontSpec&, Point at, std::string_view text) const override {
        const auto lines = static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\n') + 1);
        TextPlace p;
        p.next = {at.x, at.y + lines * kLine};
        p.firstRow = at.y;
        p.endRow = at.y + lines * kLine;
        return p;
    }
};

// Texts among waiting strokes: the bands give the pixels of the texts
// printed on the whole picture, each text printed once, in order, on the
// thread that asked for the bands, whatever the band height, order and
// thread count. Texts overlap, cross band edges, stand partly above the
// picture and one lies wholly below it.
TEST(PictureBands, TextsArePrintedOnceInOrderOnTheAskingThreadAndGiveTheWholePicture) {
    const auto draw = [](RasterSurface& s) {
        drawStrokes(s);
        const std::vector<std::pair<Point, std::string>> texts = {
            {{10, 3}, "one"}, {{20, 5}, "two\nlines"}, {{5, -4}, "above"}, {{40, 120}, "mid"},
            {{44, 122}, "over"}, {{0, 251}, "edge\nbelow"}, {{0, 400}, "gone"}};
        for (const auto& [at, text] : texts) {
            s.setForeColor({at.x * 5, 100, 0});
            s.setCurrentPoint(at);
            s.print(text);
        }
        s.setDrawWidth(1);
        s.line({0, 0}, {300, 256}, {9, 9, 9});  // a stroke after the texts covers them
    };
    const CountingPrinter atOncePrinter;
    RasterSurface atOnce(301, 257, {}, PenStyle::Solid, 96, &atOncePrinter);
    draw(atOnce);
    const auto expected = whole(atOnce);
    EXPECT_EQ(atOncePrinter.calls, 7);
    for (const int bandRows : {1, 5, 64}) {
        for (const bool bottomUp : {false, true}) {
            for (const unsigned threads : {1u, 4u}) {
                const CountingPrinter printer;
                RasterSurface s(301, 257, {}, PenStyle::Solid, 96, &printer);
                s.setStrokesWait(true);
                draw(s);
                EXPECT_EQ(s.currentPoint(), atOnce.currentPoint());
                EXPECT_EQ(printer.calls, 0);  // nothing printed until the pixels are drawn
                EXPECT_TRUE(gathered(s.bands(), bandRows, bottomUp, threads) == expected)
                    << bandRows << " rows, " << threads << " threads, bottom up " << bottomUp;
                EXPECT_EQ(printer.calls, 7);  // the one below the picture too, into rows it misses
                EXPECT_TRUE(std::all_of(printer.threads.begin(), printer.threads.end(),
                                        [](std::thread::id id) { return id == std::this_thread::get_id(); }));
            }
        }
    }
    // Drawn whole on several threads, the texts again print in order on this one.
    const CountingPrinter printer;
    RasterSurface s(301, 257, {}, PenStyle::Solid, 96, &printer);
    s.setStrokesWait(true);
    s.setThreads(4);
    draw(s);
    EXPECT_TRUE(whole(s) == expected);
}

}  // namespace
}  // namespace lumivane
