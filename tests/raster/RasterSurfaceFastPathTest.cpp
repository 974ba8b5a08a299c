// The surface's shortcuts for the picture build: a clear that waits for the
// next stroke, a copy over a whole cleared image, and the exchange of pixels
// that stands for the lone full copy of one tile.
#include <gtest/gtest.h>

#include "raster/RasterSurface.h"
#include "render/TiledPicture.h"
#include "support/RasterProbe.h"

namespace lumivane {
namespace {

using test::extentOf;

constexpr RgbColor kRed{255, 0, 0};
constexpr RgbColor kBlue{0, 0, 255};
constexpr RgbColor kGreen{0, 200, 0};

TEST(PictureFastPath, SwapPixelsExchangesWhatTheSurfacesShowButNotTheirBackColours) {
    RasterSurface drawn(9, 6, kRed);
    drawn.filledBox({2, 2}, {4, 3}, kGreen);
    RasterSurface cleared(9, 6, kBlue);
    cleared.filledBox({0, 0}, {8, 5}, kGreen);
    cleared.clear();  // waits for the next stroke: the image still holds green

    ASSERT_TRUE(cleared.swapPixels(drawn));
    EXPECT_EQ(extentOf(cleared.view(), kGreen).count, 6);
    EXPECT_EQ(extentOf(cleared.view(), kRed).count, 54 - 6);
    EXPECT_EQ(extentOf(drawn.view(), kBlue).count, 54);
    // Each clears to its own back colour still.
    cleared.clear();
    EXPECT_EQ(extentOf(cleared.view(), kBlue).count, 54);
    drawn.line({0, 0}, {8, 0}, kGreen);
    drawn.clear();
    EXPECT_EQ(extentOf(drawn.view(), kRed).count, 54);

    RasterSurface other(9, 7, kGreen);
    EXPECT_FALSE(other.swapPixels(drawn));
    EXPECT_EQ(extentOf(other.view(), kGreen).count, 63);
}

TEST(PictureFastPath, CopiesOntoAClearedImageKeepTheBackColourOnlyWhereNothingCame) {
    RasterSurface source(6, 4, kRed);
    struct Case {
        TileCopy block;
        int redPixels;
    };
    const Case cases[] = {{{0, 0, 0, 0, 6, 4}, 24}, {{0, 0, 0, 0, 9, 9}, 24}, {{0, 0, 1, 1, 6, 4}, 15},
                          {{0, 0, 0, 0, 6, 3}, 18}};
    for (const Case& c : cases) {
        RasterSurface display(6, 4, kGreen);
        display.line({0, 0}, {5, 3}, kBlue);
        display.clear();
        display.copyBlockFrom(source, c.block);
        EXPECT_EQ(extentOf(display.view(), kRed).count, c.redPixels) << c.block.destX << "," << c.block.height;
        EXPECT_EQ(extentOf(display.view(), kGreen).count, 24 - c.redPixels) << c.block.destX << "," << c.block.height;
    }
}

}  // namespace
}  // namespace lumivane
