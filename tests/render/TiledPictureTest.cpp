/*
 * Checks how a picture is repeated across a display as a grid of tiles. Tile sides come from
 * dividing the full size by the repeat count, and a list of copies then says which source area
 * goes where. A slow reference that copies the whole source to every tile origin gives the picture
 * the list has to reproduce, with no pixel written twice. The last tests run the whole rendering
 * step against recording surfaces.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/TiledPicture.h"
#include "support/RecordingSurface.h"

namespace lumivane {
namespace {

using test::CallKind;
using test::RecordingSurface;

// What the display shows when the whole source is copied to every tile origin,
// columns left to right and rows top to bottom: for each display pixel, the
// source pixel it ends up showing, as an index y * fullW + x (-1 for none).
std::vector<int> copyWholeSourcePerTile(int fullW, int fullH, int tileW, int tileH, int repeatX, int repeatY) {
    std::vector<int> shown(static_cast<std::size_t>(fullW * fullH), -1);
    for (int j = 1; j <= repeatX; ++j)
        for (int i = 1; i <= repeatY; ++i)
            for (int sy = 0; sy < fullH; ++sy)
                for (int sx = 0; sx < fullW; ++sx) {
                    const int x = (j - 1) * tileW + sx, y = (i - 1) * tileH + sy;
                    // Pixels past the right or bottom edge are dropped. Where tiles overlap the
                    // later write wins, so a pixel shows the tile with the highest j and i that
                    // covers it.
                    if (x < fullW && y < fullH) shown[static_cast<std::size_t>(y * fullW + x)] = sy * fullW + sx;
                }
    return shown;
}

// Performs the copies on an empty display and returns it in the same form as the reference, so the
// two can be compared directly. Copies must lie within the display, as cells are indexed without
// clipping.
std::vector<int> applyCopies(int fullW, int fullH, const std::vector<TileCopy>& copies) {
    std::vector<int> shown(static_cast<std::size_t>(fullW * fullH), -1);
    for (const TileCopy& c : copies)
        for (int r = 0; r < c.height; ++r)
            for (int k = 0; k < c.width; ++k) {
                auto& cell = shown[static_cast<std::size_t>((c.destY + r) * fullW + c.destX + k)];
                // Source indexes start at 0, so -1 can only mean a cell not yet written. The check
                // makes overlapping copies fail even when the final picture would be right.
                EXPECT_EQ(cell, -1) << "a pixel copied twice";
                cell = (c.sourceY + r) * fullW + c.sourceX + k;
            }
    return shown;
}

TEST(TiledPicture, VisibleCopiesShowWhatCopyingTheWholeSourcePerTileShows) {
    for (int fullW : {1, 7, 20, 33}) {
        // The counts include awkward fits. A width of 7 with 10 repeats gives tiles of 1 and
        // origins 0 to 9, of which the last three are off the display. A width of 1 with 3 repeats
        // gives tiles of 0.
        for (int repeatX : {1, 2, 3, 8, 10, 40}) {
            for (int repeatY : {1, 3, 6}) {
                const int fullH = 13;
                const int tileW = tileSide(fullW, static_cast<std::int16_t>(repeatX));
                const int tileH = tileSide(fullH, static_cast<std::int16_t>(repeatY));
                const auto copies = visibleTileCopies(fullW, fullH, tileW, tileH, static_cast<std::int16_t>(repeatX),
                                                      static_cast<std::int16_t>(repeatY));
                EXPECT_EQ(applyCopies(fullW, fullH, copies),
                          copyWholeSourcePerTile(fullW, fullH, tileW, tileH, repeatX, repeatY))
                    << fullW << " wide, " << repeatX << " x " << repeatY;
            }
        }
    }
}

TEST(TiledPicture, TileSidesAndTheStripBeyondTheLastTile) {
    struct Case { std::int16_t repeat; std::int32_t tile; std::vector<std::int32_t> starts; std::int32_t lastWidth; };
    const Case cases[] = {
        {3, 33, {0, 33, 66}, 34},                        // x = 99 shows source column 33
        {8, 12, {0, 12, 24, 36, 48, 60, 72, 84}, 16},    // rnd(12.5) = 12: x 96..99 show 12..15
        {1, 100, {0}, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tileSide(100, c.repeat), c.tile);
        // A height of 1 with a single row leaves one copy per column, so the list can be checked
        // from left to right.
        const auto copies = visibleTileCopies(100, 1, c.tile, 1, c.repeat, 1);
        ASSERT_EQ(copies.size(), c.starts.size());
        for (std::size_t k = 0; k < copies.size(); ++k) {
            EXPECT_EQ(copies[k].destX, c.starts[k]);
            EXPECT_EQ(copies[k].sourceX, 0);
        }
        // The last copy runs on to the display edge instead of ending at its tile: 100 - 66 = 34
        // for three repeats and 100 - 84 = 16 for eight.
        EXPECT_EQ(copies.back().width, c.lastWidth);
    }
}

TEST(TiledPicture, RepeatCountsOfAnySixteenBitValueStayBounded) {
    struct Case { std::int16_t repeatX, repeatY; std::size_t copies; };
    const Case cases[] = {
        {0, 1, 0}, {1, 0, 0}, {-5, 3, 0}, {-32768, -32768, 0},
        {32767, 1, 1},       // tiles of 0 pixels: every copy lands on the first origin
        {32767, 32767, 1},
        {200, 1, 200},       // 300 / 200 rounds to 2: 150 origins would fit, 200 are asked
    };
    for (const Case& c : cases) {
        // Counts below 1 get a side of 0 here, so tileSide is asked about positive counts only.
        const std::int32_t tileW = c.repeatX > 0 ? tileSide(300, c.repeatX) : 0;
        const std::int32_t tileH = c.repeatY > 0 ? tileSide(200, c.repeatY) : 0;
        // The expected number is an upper limit, so a list that leaves out hidden copies may be
        // shorter.
        EXPECT_LE(visibleTileCopies(300, 200, tileW, tileH, c.repeatX, c.repeatY).size(), c.copies)
            << c.repeatX << " x " << c.repeatY;
    }
    // A display without pixels can show nothing, so the list is empty even though nine tiles are
    // asked for.
    EXPECT_TRUE(visibleTileCopies(0, 0, 0, 0, 3, 3).empty());
}

TEST(TiledPicture, RenderTilesDrawsOneTileClearsTheDisplayAndCopies) {
    RecordingSurface source(100, 60);
    RecordingSurface display(100, 60);
    Design design;
    design.pattern = 5;
    design.repeatX = 3;
    design.repeatY = 2;
    WorkingValues working;
    DrawContext ctx{source, design, working};
    std::vector<TileCopy> copies;
    // The copying is handed to a callback, so the copies end up in this list and not among the
    // calls recorded by either surface.
    renderTiles(ctx, display, {100, 60}, [&](const TileCopy& c) { copies.push_back(c); });
    EXPECT_EQ(source.calls, (std::vector<test::Call>{test::backColorCall(design.colors[2])}));
    EXPECT_EQ(display.calls.size(), 1u);
    EXPECT_EQ(display.calls[0].kind, CallKind::Clear);
    // Three columns by two rows, with origins at x 0, 33 and 66 and at y 0 and 30, all within the
    // display.
    EXPECT_EQ(copies.size(), 6u);
}

// Without a row to show, the function must return before its first call on either surface. The
// display is not even cleared, so it keeps what it showed before.
TEST(TiledPicture, NoRepetitionsLeaveBothSurfacesAlone) {
    for (std::int16_t repeatY : {0, -1}) {
        RecordingSurface source, display;
        Design design;
        design.repeatY = repeatY;
        WorkingValues working;
        DrawContext ctx{source, design, working};
        bool copied = false;
        renderTiles(ctx, display, {100, 60}, [&](const TileCopy&) { copied = true; });
        EXPECT_TRUE(source.calls.empty());
        EXPECT_TRUE(display.calls.empty());
        EXPECT_FALSE(copied);
    }
}

}  // namespace
}  // namespace lumivane
