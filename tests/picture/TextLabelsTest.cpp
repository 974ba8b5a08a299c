// The labels that stand for the texts on the picture window: their captions
// and their look.
#include <gtest/gtest.h>

#include "picture/TextLabels.h"

namespace lumivane {
namespace {

TEST(TextLabels, CaptionRulesForLoadAndApply) {
    struct Case {
        const char* text;
        const char* asStored;
        const char* withSpace;
    };
    // TrailingSpace adds a space only where the text does not already end in one: "Sale" gains it,
    // "Sale " stays as it is, and an empty text becomes a single space. Ampersands and line breaks
    // pass through both rules unchanged.
    const Case cases[] = {
        {"", "", " "},
        {"Sale", "Sale", "Sale "},
        {"Sale ", "Sale ", "Sale "},
        {"Tom & Jerry", "Tom & Jerry", "Tom & Jerry "},
        {"two\r\nlines", "two\r\nlines", "two\r\nlines "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(labelCaption(c.text, CaptionRule::AsStored), c.asStored) << c.text;
        EXPECT_EQ(labelCaption(c.text, CaptionRule::TrailingSpace), c.withSpace) << c.text;
    }
}

TEST(TextLabels, LookCarriesPositionFontAndColour) {
    TextItem item;
    item.text = "Hi";
    item.fontName = "Courier New";
    item.fontSize = 24;
    item.color = {10, 20, 30};
    item.bold = 1;
    item.strikethrough = 1;
    // A position left of the picture is carried over as it is, not held to 0.
    item.x = -7;
    item.y = 300;
    const TextLabelLook look = textLabelLook(item, CaptionRule::TrailingSpace);
    EXPECT_EQ(look.left, -7);
    EXPECT_EQ(look.top, 300);
    // Bold is the first of the four flags and strikethrough the last; the two between were not set
    // on the item and must stay false.
    EXPECT_EQ(look.font, (FontSpec{"Courier New", 24, true, false, false, true}));
    EXPECT_EQ(look.color, (RgbColor{10, 20, 30}));
    EXPECT_EQ(look.caption, "Hi ");
}

}  // namespace
}  // namespace lumivane
