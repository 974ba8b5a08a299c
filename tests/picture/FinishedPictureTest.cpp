// The whole picture on image surfaces: tiles, borders and texts, checked on pixels.
#include <gtest/gtest.h>

#include "model/Defaults.h"
#include "platform/QImageSurface.h"
#include "render/Renderers.h"
#include "support/PixelProbe.h"
#include "support/ui/PictureImage.h"

namespace lumivane {
namespace {

using test::hasColor;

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
        const QImage picture = renderPictureImage(state, sized(100, 20));

        QImageSurface source(100, 20, {}, PenStyle::InsideSolid);
        DrawContext ctx{source, state.design, state.working};
        drawPattern(ctx, 0, 0, static_cast<std::int16_t>(c.tile), 20);
        const QImage& tile = source.image();
        for (int x = 0; x < 100; ++x) {
            const int origin = std::min(x / c.tile, c.repeatX - 1) * c.tile;
            for (int y = 0; y < 20; ++y)
                ASSERT_EQ(picture.pixel(x, y), tile.pixel(x - origin, y)) << "repeat " << c.repeatX << " at " << x;
        }
        // The strip beyond the last tile shows the source beyond the tile: the last band
        // stands on the tile's right edge (column 33 for three tiles), black lies past it.
        const bool beyondLastBand = c.repeatX == 8;  // x 99 shows source column 15, tile 12
        EXPECT_EQ(picture.pixel(99, 10) == qRgb(0, 0, 0), beyondLastBand) << "repeat " << c.repeatX;
    }
}

TEST(RenderPicture, OverlappingTopAndBottomBordersLeaveTheBottomOneOnTop) {
    AppState state = startupState();
    state.design.borders[BorderTop] = {100, {255, 0, 0}};
    state.design.borders[BorderBottom] = {100, {0, 0, 255}};
    const QImage picture = renderPictureImage(state, sized(60, 150));
    EXPECT_TRUE(hasColor(picture, 30, 0, {255, 0, 0}));
    EXPECT_TRUE(hasColor(picture, 30, 49, {255, 0, 0}));
    EXPECT_TRUE(hasColor(picture, 30, 50, {0, 0, 255}));   // both reach here: the bottom one wins
    EXPECT_TRUE(hasColor(picture, 30, 99, {0, 0, 255}));
    EXPECT_TRUE(hasColor(picture, 30, 149, {0, 0, 255}));
}

TEST(RenderPicture, TopBorderOfThreeCoversTheFirstThreeRowsOnly) {
    AppState state = startupState();
    state.design.borders[BorderTop] = {3, {255, 255, 0}};
    const QImage picture = renderPictureImage(state, sized(50, 40));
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
    const QImage picture = renderPictureImage(state, sized(200, 80));
    EXPECT_GT(test::extentOf(picture, {255, 0, 0}).count, 50);
    EXPECT_EQ(test::extentOf(picture, {0, 0, 255}).count, 0);
}

TEST(RenderPicture, EmptyTextsPrintNothingAndTheOptionsLeaveLayersOut) {
    AppState state = startupState();
    state.design.textItems[4].fontSize = 200;
    state.design.textItems[4].color = {255, 0, 0};
    state.design.borders[BorderLeft] = {5, {0, 255, 0}};
    const QImage plain = renderPictureImage(state, sized(120, 90));
    EXPECT_EQ(test::extentOf(plain, {255, 0, 0}).count, 0);

    state.design.textItems[4].text = "Hi";
    PictureOptions bare = sized(120, 90);
    bare.withText = false;
    bare.withBorders = false;
    EXPECT_EQ(test::extentOf(renderPictureImage(state, bare), {0, 255, 0}).count, 0);
    EXPECT_GT(test::extentOf(renderPictureImage(state, sized(120, 90)), {0, 255, 0}).count, 0);
}

}  // namespace
}  // namespace lumivane
