// The finished picture on pixel surfaces: tiles, borders and texts, checked
// on pixels; the same pixels on one thread and on many, and the same as the
// plain steps of the build that its shortcuts skip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/Defaults.h"
#include "picture/Borders.h"
#include "picture/FinishedPicture.h"
#include "raster/RasterSurface.h"
#include "render/Renderers.h"
#include "render/TiledPicture.h"
#include "support/ExtremeDesigns.h"
#include "support/RasterProbe.h"

namespace lumivane {
namespace {

using test::gridOf;
using test::hasColor;
using test::PixelGrid;

// Prints each text as a block of its colour, as tall as its font's points
// and that many pixels a character across: enough to tell which text lies
// over which, without a font system.
struct BlockPrinter final : TextPrinter {
    Point print(const PixelRows& pixels, int, const FontSpec& font, RgbColor fore, Point at,
                std::string_view text) const override {
        const auto side = static_cast<std::int64_t>(font.size);
        const auto across = side * static_cast<std::int64_t>(text.size());
        if (side > 0 && across > 0) pixels.rect(at.x, at.y, at.x + across - 1, at.y + side - 1, pixelOf(fore));
        return {at.x, static_cast<std::int32_t>(at.y + side)};
    }
};

RasterSurface renderWithBlocks(const AppState& state, const PictureOptions& options) {
    static const BlockPrinter printer;
    return renderPicture(state, options, &printer);
}

PictureOptions sized(int w, int h) {
    PictureOptions o;
    o.width = w;
    o.height = h;
    return o;
}

TEST(RenderPicture, EveryPixelShowsTheSourceAtItsOffsetWithinTheLastTileOrigin) {
    struct Case { std::int16_t repeatX; std::int32_t tile; };
    for (const Case c : {Case{3, 33}, Case{8, 12}}) {
        AppState state = startupState();
        state.design.pattern = 0;  // upright bands: every source column its own colour
        state.design.midPosition = 20;
        state.design.repeatX = c.repeatX;
        const RasterSurface rendered = renderWithBlocks(state, sized(100, 20));
        const PixelImageView picture = rendered.view();

        RasterSurface source(100, 20, {}, PenStyle::InsideSolid);
        DrawContext ctx{source, state.design, state.working};
        drawPattern(ctx, 0, 0, static_cast<std::int16_t>(c.tile), 20);
        const PixelImageView tile = source.view();
        for (int x = 0; x < 100; ++x) {
            const int origin = std::min(x / c.tile, c.repeatX - 1) * c.tile;
            for (int y = 0; y < 20; ++y)
                ASSERT_EQ(picture.row(y)[x], tile.row(y)[x - origin]) << "repeat " << c.repeatX << " at " << x;
        }
        // The strip beyond the last tile shows the source beyond the tile: the last band
        // stands on the tile's right edge (column 33 for three tiles), black lies past it.
        const bool beyondLastBand = c.repeatX == 8;  // x 99 shows source column 15, tile 12
        EXPECT_EQ(picture.row(10)[99] == test::wordOf({0, 0, 0}), beyondLastBand) << "repeat " << c.repeatX;
    }
}

TEST(RenderPicture, OverlappingTopAndBottomBordersLeaveTheBottomOneOnTop) {
    AppState state = startupState();
    state.design.borders[BorderTop] = {100, {255, 0, 0}};
    state.design.borders[BorderBottom] = {100, {0, 0, 255}};
    const RasterSurface rendered = renderWithBlocks(state, sized(60, 150));
    const PixelImageView picture = rendered.view();
    EXPECT_TRUE(hasColor(picture, 30, 0, {255, 0, 0}));
    EXPECT_TRUE(hasColor(picture, 30, 49, {255, 0, 0}));
    EXPECT_TRUE(hasColor(picture, 30, 50, {0, 0, 255}));   // both reach here: the bottom one wins
    EXPECT_TRUE(hasColor(picture, 30, 99, {0, 0, 255}));
    EXPECT_TRUE(hasColor(picture, 30, 149, {0, 0, 255}));
}

TEST(RenderPicture, TopBorderOfThreeCoversTheFirstThreeRowsOnly) {
    AppState state = startupState();
    state.design.borders[BorderTop] = {3, {255, 255, 0}};
    const RasterSurface rendered = renderWithBlocks(state, sized(50, 40));
    const PixelImageView picture = rendered.view();
    for (int y = 0; y < 3; ++y) EXPECT_TRUE(hasColor(picture, 25, y, {255, 255, 0})) << y;
    EXPECT_FALSE(hasColor(picture, 25, 3, {255, 255, 0}));
    // The ring at distance d runs from x = W - 1 - d to x = d.
    EXPECT_TRUE(hasColor(picture, 2, 2, {255, 255, 0}));
    EXPECT_FALSE(hasColor(picture, 1, 2, {255, 255, 0}));
}

TEST(RenderPicture, ItemZeroIsPrintedOverItemOne) {
    AppState state = startupState();
    state.design.pattern = 5;
    state.design.colors[2] = {255, 255, 255};
    for (int i : {0, 1}) {
        TextItem& item = state.design.textItems[static_cast<std::size_t>(i)];
        item.text = "MMMM";
        item.fontSize = 30;
        item.bold = 1;
        item.x = 10;
        item.y = 10;
    }
    state.design.textItems[0].color = {255, 0, 0};
    state.design.textItems[1].color = {0, 0, 255};
    const RasterSurface rendered = renderWithBlocks(state, sized(200, 80));
    const PixelImageView picture = rendered.view();
    EXPECT_GT(test::extentOf(picture, {255, 0, 0}).count, 50);
    EXPECT_EQ(test::extentOf(picture, {0, 0, 255}).count, 0);
}

TEST(RenderPicture, EmptyTextsPrintNothingAndTheOptionsLeaveLayersOut) {
    AppState state = startupState();
    state.design.textItems[4].fontSize = 200;
    state.design.textItems[4].color = {255, 0, 0};
    state.design.borders[BorderLeft] = {5, {0, 255, 0}};
    const RasterSurface plain = renderWithBlocks(state, sized(120, 90));
    EXPECT_EQ(test::extentOf(plain.view(), {255, 0, 0}).count, 0);

    state.design.textItems[4].text = "Hi";
    PictureOptions bare = sized(120, 90);
    bare.withText = false;
    bare.withBorders = false;
    EXPECT_EQ(test::extentOf(renderWithBlocks(state, bare).view(), {0, 255, 0}).count, 0);
    EXPECT_GT(test::extentOf(renderWithBlocks(state, sized(120, 90)).view(), {0, 255, 0}).count, 0);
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
        const PixelGrid one = gridOf(renderWithBlocks(state, {.width = 420, .height = 330, .threads = 1}).view());
        const PixelGrid many = gridOf(renderWithBlocks(copy, {.width = 420, .height = 330, .threads = 3}).view());
        ASSERT_TRUE(one == many) << "design " << i << " pattern " << state.design.pattern << " tiles "
                                          << t.across << "x" << t.down;
    }
}

// The build as the plain steps say: draw one tile, clear the display, copy
// every visible cell, then the borders.
PixelGrid plainBuild(AppState state, int width, int height) {
    RasterSurface display(width, height, {}, PenStyle::InsideSolid);
    RasterSurface source(width, height, {}, PenStyle::InsideSolid);
    state.working.pictureScaleWidth = static_cast<std::int16_t>(width);
    state.working.pictureScaleHeight = static_cast<std::int16_t>(height);
    DrawContext ctx{source, state.design, state.working};
    const std::int32_t tileW = tileSide(width, state.design.repeatX);
    const std::int32_t tileH = tileSide(height, state.design.repeatY);
    drawPattern(ctx, 0, 0, static_cast<std::int16_t>(tileW), static_cast<std::int16_t>(tileH));
    display.clear();
    for (const TileCopy& c :
         visibleTileCopies(width, height, tileW, tileH, state.design.repeatX, state.design.repeatY))
        display.copyBlockFrom(source, c);
    drawBorders(display, state.design);
    return gridOf(display.view());
}

TEST(PictureFastPath, WholePictureIsThePlainBuildPixelForPixel) {
    struct Case {
        std::int16_t pattern, repeatX, repeatY;
    };
    // One tile, or tiles of 0 pixels that pile on the first, take the
    // exchange; more tiles copy cell by cell.
    const Case cases[] = {{4, 1, 1}, {5, 1, 1}, {8, 1, 1}, {7, 300, 1}, {9, 3, 2}, {1, 10, 6}, {7, 120, 1}};
    for (const Case& c : cases) {
        AppState state = startupState();
        state.design.pattern = c.pattern;
        state.design.repeatX = c.repeatX;
        state.design.repeatY = c.repeatY;
        state.design.rainbowMode = 1;
        state.design.borders[BorderLeft] = {3, {9, 8, 7}};
        AppState copy = state;
        const PixelGrid fast = gridOf(renderWithBlocks(state, {.width = 101, .height = 67}).view());
        EXPECT_TRUE(fast == plainBuild(copy, 101, 67)) << "pattern " << c.pattern << " " << c.repeatX << "x" << c.repeatY;
    }
}

}  // namespace
}  // namespace lumivane
