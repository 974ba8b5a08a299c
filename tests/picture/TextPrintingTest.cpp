/*
 * Prints designs onto a surface that records its calls instead of painting, then filters the
 * record by kind of call to check order, place, font and colour. Since the calls are kept in
 * sequence, an index into the filtered list tells which text was printed when.
 */
#include <gtest/gtest.h>

#include <vector>

#include "picture/TextPrinting.h"
#include "support/RecordingSurface.h"

namespace lumivane {
namespace {

using test::CallKind;
using test::RecordingSurface;

TEST(TextPrinting, PrintsFromItemFifteenDownToItemZeroSkippingEmptyTexts) {
    RecordingSurface surface;
    Design design;
    design.textItems[0] = {.text = "top", .fontName = "Arial", .fontSize = 24, .color = {1, 2, 3}, .bold = 1,
                           .italic = 0, .underline = 1, .strikethrough = 0, .x = 5, .y = -7};
    design.textItems[1].text = "shadow";
    design.textItems[15].text = "first\r\nsecond";
    printTextItems(surface, design);
    const auto prints = surface.only(CallKind::Print);
    ASSERT_EQ(prints.size(), 3u);
    EXPECT_EQ(prints[0].text, "first\r\nsecond");
    // The test gives item 15 a text but no place, so this is the place a new Design starts it
    // with.
    EXPECT_EQ(prints[0].a, (Point{220, 164}));
    EXPECT_EQ(prints[1].text, "shadow");
    EXPECT_EQ(prints[2].text, "top");
    EXPECT_EQ(prints[2].a, (Point{5, -7}));
    const auto fonts = surface.only(CallKind::Font);
    ASSERT_EQ(fonts.size(), 3u);
    EXPECT_EQ(fonts[2].font, (FontSpec{"Arial", 24.0, true, false, true, false}));
    EXPECT_EQ(surface.only(CallKind::ForeColor).back().color, (RgbColor{1, 2, 3}));
}

TEST(TextPrinting, ADesignWithoutTextsPrintsNothing) {
    RecordingSurface surface;
    Design design;
    // A font and a colour without a text must leave no trace: not even a font or colour call is
    // recorded.
    design.textItems[3].fontName = "Nonexistent";
    design.textItems[3].color = {255, 0, 0};
    printTextItems(surface, design);
    EXPECT_TRUE(surface.calls.empty());
}

}  // namespace
}  // namespace lumivane
