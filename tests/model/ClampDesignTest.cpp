/*
 * Checks that clampDesign repairs a design in place, replacing out-of-range colour components,
 * font sizes, style flags and border widths with a fixed fallback. Other fields pass through
 * untouched, however odd their values. The tests spoil single fields of a default design, some at
 * high array indexes, so that a loop stopping short would be noticed.
 */
#include <gtest/gtest.h>

#include "model/ClampDesign.h"

namespace lumivane {
namespace {

TEST(clampDesign, ComponentsOutsideTheByteRangeBecomeZeroNotTheNearestBound) {
    Design d;
    d.colors[0] = {256, -1, 255};
    d.textItems[3].color = {-7, 0, 300};
    d.borders[2].color = {255, 1000, -1};
    clampDesign(d);
    EXPECT_EQ(d.colors[0], (RgbColor{0, 0, 255}));
    EXPECT_EQ(d.textItems[3].color, (RgbColor{0, 0, 0}));
    EXPECT_EQ(d.borders[2].color, (RgbColor{255, 0, 0}));
}

TEST(clampDesign, SizesFlagsAndWidthsOutsideTheirRanges) {
    struct Case { std::int16_t fontSize, expectedSize, flag, expectedFlag, width, expectedWidth; };
    // The accepted ranges are 6 to 200 for the size, 0 to 1 for a flag and 0 to 100 for a width.
    // Outside them the size falls back to 18 and the others to 0, so 201 gives 18 and not 200.
    const Case cases[] = {
        {5, 18, -1, 0, 101, 0},
        {6, 6, 0, 0, 100, 100},
        {200, 200, 1, 1, 0, 0},
        {201, 18, 2, 0, -1, 0},
        {-32768, 18, 32767, 0, 32767, 0},
    };
    for (const Case& c : cases) {
        Design d;
        d.textItems[15].fontSize = c.fontSize;
        d.textItems[15].bold = c.flag;
        d.textItems[15].italic = c.flag;
        d.textItems[15].underline = c.flag;
        d.textItems[15].strikethrough = c.flag;
        d.borders[3].width = c.width;
        clampDesign(d);
        EXPECT_EQ(d.textItems[15].fontSize, c.expectedSize) << c.fontSize;
        EXPECT_EQ(d.textItems[15].bold, c.expectedFlag) << c.flag;
        EXPECT_EQ(d.textItems[15].italic, c.expectedFlag);
        EXPECT_EQ(d.textItems[15].underline, c.expectedFlag);
        EXPECT_EQ(d.textItems[15].strikethrough, c.expectedFlag);
        EXPECT_EQ(d.borders[3].width, c.expectedWidth) << c.width;
    }
}

TEST(clampDesign, HeaderFieldsTextsAndPositionsAreTakenAsRead) {
    Design d;
    d.pattern = 99;
    d.orientation = 0;
    d.slant = -300;
    d.midPosition = 40;
    d.repeatX = 0;
    d.repeatY = -3;
    d.rainbowMode = 9;
    d.pictureWidth = -5;
    d.textItems[0].x = -1000;
    d.textItems[0].text = "keep";
    d.textItems[0].fontName = "";
    // The whole design is compared with this copy, so a clamp added for a field set above makes
    // the test fail.
    const Design before = d;
    clampDesign(d);
    EXPECT_EQ(d, before);
}

}  // namespace
}  // namespace lumivane
