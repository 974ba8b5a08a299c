// Bands of rows on several threads against one thread: the same pixels,
// byte for byte, for every design of the extremes table and for block
// copies that overlap, leave gaps or cover everything.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/headless/HeadlessPicture.h"
#include "model/Defaults.h"
#include "platform/QImageSurface.h"
#include "support/ExtremeDesigns.h"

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
        const QImage one = renderPicture(state, {.width = 420, .height = 330, .threads = 1});
        const QImage many = renderPicture(copy, {.width = 420, .height = 330, .threads = 3});
        ASSERT_TRUE(sameBytes(one, many)) << "design " << i << " pattern " << state.design.pattern << " tiles "
                                          << t.across << "x" << t.down;
    }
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
