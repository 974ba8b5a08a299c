// Bands of rows on several threads against one thread: the same pixels,
// byte for byte, for every design of the extremes table and for block
// copies that overlap, leave gaps or cover everything.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "model/Defaults.h"
#include "platform/QImageSurface.h"
#include "support/ExtremeDesigns.h"
#include "support/ui/PictureImage.h"

namespace lumivane {
namespace {

bool sameBytes(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<std::size_t>(a.width()) * 4) != 0)
            return false;
    return true;
}

TEST(ParallelPicture, EveryExtremeDesignBuildsTheSameOnOneThreadAndOnMany) {
    struct Tiling {
        std::int16_t across, down;
    };
    // One tile (the exchange of pixels), several, none, and tiles of a pixel or less.
    const Tiling tilings[] = {{1, 1}, {3, 2}, {10, 6}, {0, 1}, {1, -5}, {300, 1}, {7, 400}};
    const std::vector<Design> designs = test::extremeDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        AppState state = startupState();
        state.design = designs[i];
        // Every pattern, and numbers that name none, across the table.
        state.design.pattern = static_cast<std::int16_t>(static_cast<int>(i % 14) - 1);
        const Tiling t = tilings[i % std::size(tilings)];
        state.design.repeatX = t.across;
        state.design.repeatY = t.down;
        if (i % 3 == 0) state.design.borders[BorderBottom] = {7, {1, 2, 3}};
        AppState copy = state;
        // Tall enough that every thread gets a band of rows.
        const QImage one = renderPictureImage(state, {.width = 420, .height = 330, .threads = 1});
        const QImage many = renderPictureImage(copy, {.width = 420, .height = 330, .threads = 3});
        ASSERT_TRUE(sameBytes(one, many)) << "design " << i << " pattern " << state.design.pattern << " tiles "
                                          << t.across << "x" << t.down;
    }
}

// Strokes of every kind, from ordinary to the ends of the 32-bit plane, with
// clears, a kept picture and a change of back colour among them.
void drawEverything(QImageSurface& s) {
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
    QImageSurface inTurn(300, 600, {9, 9, 9});
    drawEverything(inTurn);
    for (const unsigned threads : {2u, 5u}) {
        QImageSurface inBands(300, 600, {9, 9, 9});
        inBands.setThreads(threads);
        drawEverything(inBands);
        EXPECT_TRUE(sameBytes(inBands.image(), inTurn.image())) << threads << " threads";
    }
    // A new back colour drops what waits; what is drawn after it shows.
    QImageSurface waiting(300, 600, {9, 9, 9});
    waiting.setThreads(3);
    waiting.filledBox({0, 0}, {299, 599}, {200, 0, 0});
    waiting.setBackColor({0, 0, 200});
    waiting.line({0, 0}, {0, 599}, {0, 200, 0});
    EXPECT_EQ(waiting.image().pixel(1, 300), qRgb(0, 0, 200));
    EXPECT_EQ(waiting.image().pixel(0, 300), qRgb(0, 200, 0));
}

TEST(ParallelPicture, CopiesInBandsLeaveWhatCopiesInTurnLeave) {
    QImageSurface source(300, 260, {200, 10, 10});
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
        QImageSurface inTurn(300, 260, {0, 0, 90});
        inTurn.filledBox({0, 0}, {299, 259}, {1, 1, 1});
        inTurn.clear();  // pending until the copies
        for (const TileCopy& block : cases[c]) inTurn.copyBlockFrom(source, block);
        for (const unsigned threads : {1u, 4u}) {
            QImageSurface inBands(300, 260, {0, 0, 90});
            inBands.setThreads(threads);
            inBands.filledBox({0, 0}, {299, 259}, {1, 1, 1});
            inBands.clear();
            inBands.copyBlocksFrom(source, cases[c]);
            EXPECT_TRUE(sameBytes(inBands.image(), inTurn.image())) << "case " << c << ", " << threads << " threads";
        }
    }
}

}  // namespace
}  // namespace lumivane
