// The shortcuts of the picture build against the plain way: a clear that
// waits for the next stroke, a copy over a whole cleared image, and the
// lone full copy of one tile taken as an exchange of pixels.
#include <gtest/gtest.h>

#include "picture/Borders.h"
#include "model/Defaults.h"
#include "platform/QImageSurface.h"
#include "render/Renderers.h"
#include "render/TiledPicture.h"
#include "support/PixelProbe.h"
#include "support/ui/PictureImage.h"

namespace lumivane {
namespace {

using test::extentOf;
using test::hasColor;

constexpr RgbColor kRed{255, 0, 0};
constexpr RgbColor kBlue{0, 0, 255};
constexpr RgbColor kGreen{0, 200, 0};

TEST(PictureFastPath, SwapPixelsExchangesWhatTheSurfacesShowButNotTheirBackColours) {
    QImageSurface drawn(9, 6, kRed);
    drawn.filledBox({2, 2}, {4, 3}, kGreen);
    QImageSurface cleared(9, 6, kBlue);
    cleared.filledBox({0, 0}, {8, 5}, kGreen);
    cleared.clear();  // waits for the next stroke: the image still holds green

    ASSERT_TRUE(cleared.swapPixels(drawn));
    EXPECT_EQ(extentOf(cleared.image(), kGreen).count, 6);
    EXPECT_EQ(extentOf(cleared.image(), kRed).count, 54 - 6);
    EXPECT_EQ(extentOf(drawn.image(), kBlue).count, 54);
    // Each clears to its own back colour still.
    cleared.clear();
    EXPECT_EQ(extentOf(cleared.image(), kBlue).count, 54);
    drawn.line({0, 0}, {8, 0}, kGreen);
    drawn.clear();
    EXPECT_EQ(extentOf(drawn.image(), kRed).count, 54);

    QImageSurface other(9, 7, kGreen);
    EXPECT_FALSE(other.swapPixels(drawn));
    EXPECT_EQ(extentOf(other.image(), kGreen).count, 63);
}

TEST(PictureFastPath, CopiesOntoAClearedImageKeepTheBackColourOnlyWhereNothingCame) {
    QImageSurface source(6, 4, kRed);
    struct Case {
        TileCopy block;
        int redPixels;
    };
    const Case cases[] = {{{0, 0, 0, 0, 6, 4}, 24}, {{0, 0, 0, 0, 9, 9}, 24}, {{0, 0, 1, 1, 6, 4}, 15},
                          {{0, 0, 0, 0, 6, 3}, 18}};
    for (const Case& c : cases) {
        QImageSurface display(6, 4, kGreen);
        display.line({0, 0}, {5, 3}, kBlue);
        display.clear();
        display.copyBlockFrom(source, c.block);
        EXPECT_EQ(extentOf(display.image(), kRed).count, c.redPixels) << c.block.destX << "," << c.block.height;
        EXPECT_EQ(extentOf(display.image(), kGreen).count, 24 - c.redPixels) << c.block.destX << "," << c.block.height;
    }
}

// The build as the plain steps say: draw one tile, clear the display, copy
// every visible cell, then the borders.
QImage plainBuild(AppState state, int width, int height) {
    QImageSurface display(width, height, {}, PenStyle::InsideSolid);
    QImageSurface source(width, height, {}, PenStyle::InsideSolid);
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
    return display.image().copy();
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
        const QImage fast = renderPictureImage(state, {.width = 101, .height = 67});
        EXPECT_TRUE(fast == plainBuild(copy, 101, 67)) << "pattern " << c.pattern << " " << c.repeatX << "x" << c.repeatY;
    }
}

}  // namespace
}  // namespace lumivane
