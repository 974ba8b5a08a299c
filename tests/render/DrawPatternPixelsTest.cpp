// Patterns drawn on a real pixel surface, checked on pixels.
#include <gtest/gtest.h>

#include "raster/RasterSurface.h"
#include "render/Renderers.h"
#include "support/RasterProbe.h"

namespace lumivane {
namespace {

using test::hasColor;

struct Rendered {
    RasterSurface surface{101, 61};
    Design design;
    WorkingValues working;

    void draw(std::int16_t pattern) {
        design.pattern = pattern;
        DrawContext ctx{surface, design, working};
        drawPattern(ctx, 0, 0, 101, 61);
    }
};

TEST(RenderedPattern, BackgroundFillsTheSurfaceWithTheThirdColour) {
    Rendered r;
    r.draw(0);
    r.draw(5);
    const PixelImageView image = r.surface.view();
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) ASSERT_TRUE(hasColor(image, x, y, r.design.colors[2])) << x << "," << y;
}

TEST(RenderedPattern, FirstSphereBandColoursTheCentreWithTheFirstColour) {
    // H1 = 258 steps by 2, so the dot of the first band is the only stroke on the centre.
    RasterSurface surface(516, 516);
    Design design;
    design.pattern = 7;
    design.midPosition = 20;
    WorkingValues working;
    DrawContext ctx{surface, design, working};
    drawPattern(ctx, 0, 0, 516, 516);
    EXPECT_TRUE(hasColor(surface.view(), 258, 258, design.colors[0]));
    // The ground shows in the corners.
    EXPECT_TRUE(hasColor(surface.view(), 1, 1, design.colors[2]));
}

TEST(RenderedPattern, UndrawnSandglassTrianglesShowTheLastBackground) {
    Rendered r;
    r.design.colors[2] = {10, 20, 30};
    r.draw(5);
    r.draw(8);
    // Upright: the fan fills the triangles above and below the centre; left and right stay.
    EXPECT_TRUE(hasColor(r.surface.view(), 2, 30, {10, 20, 30}));
    EXPECT_TRUE(hasColor(r.surface.view(), 98, 30, {10, 20, 30}));
    EXPECT_FALSE(hasColor(r.surface.view(), 50, 5, {10, 20, 30}));
}

TEST(RenderedPattern, EveryPatternColoursTheSurface) {
    for (std::int16_t pattern = 0; pattern < 12; ++pattern) {
        Rendered r;
        r.draw(pattern);
        // Black is no design colour: after drawing, only a few pixels may keep it.
        int black = 0;
        const PixelImageView image = r.surface.view();
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) black += image.row(y)[x] == test::wordOf({0, 0, 0});
        // The sandglass leaves its side triangles to the back colour.
        const int allowed = pattern == 8 ? image.width * image.height / 2 : image.width * image.height / 50;
        EXPECT_LE(black, allowed) << "pattern " << pattern;
    }
}

}  // namespace
}  // namespace lumivane
