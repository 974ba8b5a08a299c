// What a picture's texts cost to print, as a thumbnail's bound counts it:
// characters, and rows of outline for glyphs too large for the glyph cache.
#include <gtest/gtest.h>

#include "picture/TextCost.h"

namespace lumivane {
namespace {

TEST(TextCost, CountsCharactersAndTheRowsOfGlyphsFilledFromTheirOutlines) {
    struct Case {
        const char* what;
        std::string text;
        std::int16_t points;
        int dpi;
        std::int32_t height;
        std::int64_t cost;
    };
    const Case cases[] = {
        {"48 points at 96 dpi: 64-pixel glyphs, from the cache", "WW", 48, 96, 500, 2},
        {"49 points: 65.3 pixels, outlines of 66 rows", "WW", 49, 96, 500, 2 * (1 + 4 * 66)},
        {"twice the resolution, half the points", "WW", 24, 192, 500, 2},
        {"twice the resolution, one point more", "WW", 25, 192, 500, 2 * (1 + 4 * 67)},
        {"no outline covers more rows than the picture has", "WW", 200, 96, 30, 2 * (1 + 4 * 30)},
        {"a resolution of 0 is taken as 96", "WW", 49, 0, 500, 2 * (1 + 4 * 66)},
        {"line breaks are characters too", "a\r\nb\rc\n", 12, 96, 500, 7},
        {"a character is one however many bytes it takes", "\xe2\x82\xac\xc3\xa9", 12, 96, 500, 2},
    };
    for (const Case& c : cases) {
        Design design;
        design.textItems[7].text = c.text;
        design.textItems[7].fontSize = c.points;
        PictureOptions options;
        options.height = c.height;
        options.dpi = c.dpi;
        EXPECT_EQ(textPrintingCost(design, options), c.cost) << c.what;
    }
}

TEST(TextCost, EveryTextAddsUpAndTextsLeftOutCostNothing) {
    // The most a file can hold: sixteen texts of 65535 characters at 200 points.
    Design design;
    PictureOptions options;
    options.width = options.height = 2176;
    design.textItems[0] = {.text = std::string(65535, 'W'), .fontSize = 200};
    const std::int64_t one = textPrintingCost(design, options);
    design.textItems.fill(design.textItems[0]);
    EXPECT_EQ(textPrintingCost(design, options), 16 * one);
    EXPECT_GT(one, kThumbnailTextCost);
    options.withText = false;
    EXPECT_EQ(textPrintingCost(design, options), 0);
}

}  // namespace
}  // namespace lumivane
