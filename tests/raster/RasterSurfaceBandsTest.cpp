// Bands of rows on several threads against one thread: the same pixels,
// byte for byte, for strokes of every kind and for block copies that
// overlap, leave gaps or cover everything.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "raster/RasterSurface.h"
#include "support/RasterProbe.h"

namespace lumivane {
namespace {

bool sameBytes(const RasterSurface& a, const RasterSurface& b) { return test::gridOf(a.view()) == test::gridOf(b.view()); }

// Strokes of every kind, from ordinary to the ends of the 32-bit plane, with
// clears, a kept picture and a change of back colour among them.
void drawEverything(RasterSurface& s) {
    constexpr std::int32_t lo = INT32_MIN, hi = INT32_MAX;
    const float pi = 3.14159265f;
    s.setDrawWidth(1);
    s.line({lo, lo}, {hi, hi}, {255, 0, 0});
    s.line({-40, 590}, {340, -15}, {0, 255, 0});
    s.line({150, lo}, {152, hi}, {0, 0, 255});
    s.setDrawWidth(9);
    s.line({10, 20}, {290, 580}, {10, 20, 30});
    s.line({lo, 300}, {hi, 301}, {40, 50, 60});
    s.box({20, 30}, {280, 570}, {70, 80, 90});
    s.keepAsPicture();
    s.setPenStyle(PenStyle::InsideSolid);
    s.filledBox({-5, 100}, {120, 700}, {100, 110, 120});
    s.circle({150, 300}, 260, {130, 140, 150});
    s.clear();  // back to the kept picture
    s.setDrawWidth(hi);
    s.line({3, 3}, {3, 3}, {1, 2, 3});
    s.setDrawWidth(4);
    s.ellipse({150, 300}, 200, {160, 170, 180}, 0.4f);
    s.ellipse({150, 300}, 200, {190, 200, 210}, 2.5f);
    s.arc({150, 300}, 120, {220, 230, 240}, 0.3f, 2.0f * pi - 0.3f);
    s.arc({hi, lo}, hi, {250, 5, 5}, 1.0f, 2.0f);
    s.setPenStyle(PenStyle::Solid);
    s.setDrawWidth(lo);
    s.box({lo, lo}, {hi, hi}, {5, 250, 5});
    s.setDrawWidth(30);
    s.lineTo({299, 0}, {5, 5, 250});
}

TEST(ParallelPicture, StrokesDrawnInBandsLeaveThePixelsOfStrokesDrawnInTurn) {
    RasterSurface inTurn(300, 600, {9, 9, 9});
    drawEverything(inTurn);
    for (const unsigned threads : {2u, 5u}) {
        RasterSurface inBands(300, 600, {9, 9, 9});
        inBands.setThreads(threads);
        drawEverything(inBands);
        EXPECT_TRUE(sameBytes(inBands, inTurn)) << threads << " threads";
    }
    // A new back colour drops what waits; what is drawn after it shows.
    RasterSurface waiting(300, 600, {9, 9, 9});
    waiting.setThreads(3);
    waiting.filledBox({0, 0}, {299, 599}, {200, 0, 0});
    waiting.setBackColor({0, 0, 200});
    waiting.line({0, 0}, {0, 599}, {0, 200, 0});
    EXPECT_EQ(waiting.view().row(300)[1], test::wordOf({0, 0, 200}));
    EXPECT_EQ(waiting.view().row(300)[0], test::wordOf({0, 200, 0}));
}

TEST(ParallelPicture, CopiesInBandsLeaveWhatCopiesInTurnLeave) {
    RasterSurface source(300, 260, {200, 10, 10});
    source.setDrawWidth(5);
    for (int k = 0; k < 40; ++k) source.line({k * 9, 0}, {299 - k * 5, 259}, {k * 6, 255 - k * 6, 40});
    const std::vector<std::vector<TileCopy>> cases = {
        // Overlapping blocks, the later on top, with gaps that show the pending clear.
        {{0, 0, 0, 0, 200, 200}, {50, 30, 120, 100, 150, 160}, {10, 10, -20, 240, 100, 100}},
        // One block over everything, then a small one over it.
        {{0, 0, 0, 0, 300, 260}, {0, 0, 280, 250, 40, 40}},
        // Blocks off both images, and a block of nothing.
        {{-50, -50, 10, 10, 80, 80}, {290, 0, 0, 0, 50, 300}, {0, 0, 5, 5, 0, 9}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        RasterSurface inTurn(300, 260, {0, 0, 90});
        inTurn.filledBox({0, 0}, {299, 259}, {1, 1, 1});
        inTurn.clear();  // pending until the copies
        for (const TileCopy& block : cases[c]) inTurn.copyBlockFrom(source, block);
        for (const unsigned threads : {1u, 4u}) {
            RasterSurface inBands(300, 260, {0, 0, 90});
            inBands.setThreads(threads);
            inBands.filledBox({0, 0}, {299, 259}, {1, 1, 1});
            inBands.clear();
            inBands.copyBlocksFrom(source, cases[c]);
            EXPECT_TRUE(sameBytes(inBands, inTurn)) << "case " << c << ", " << threads << " threads";
        }
    }
}

}  // namespace
}  // namespace lumivane
