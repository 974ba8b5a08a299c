/*
 * Compares the accessible names of the picture, its text labels and the border controls with exact
 * strings, so a change in wording or spacing fails here.
 */
#include <gtest/gtest.h>

#include "picture/PictureNames.h"

namespace lumivane {
namespace {

TEST(PictureNames, ThePictureNamesItsPatternAndSize) {
    EXPECT_EQ(pictureName(6, 320, 240), "Picture: Vague Sphere, 320 \u00D7 240 pixels");
    // Pattern number 99 has no name, so the pattern and its comma drop out and only the size
    // remains.
    EXPECT_EQ(pictureName(99, 1, 2), "Picture: 1 \u00D7 2 pixels");
}

TEST(PictureNames, ALabelIsNamedByItsCaptionOnOneLine) {
    struct Case {
        const char* caption;
        const char* name;
    };
    // A run of breaks and spaces becomes one space and the ends are trimmed, so three spaces give
    // an empty name.
    const Case cases[] = {
        {"Hello", "Hello"},
        {"Two\r\nlines", "Two lines"},
        {"LF\nonly", "LF only"},
        {"CR\ronly", "CR only"},
        {" padded  text ", "padded text"},
        {"blank\r\n\r\nline", "blank line"},
        {"   ", ""},
        {"", ""},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const Case& c : cases) EXPECT_EQ(textLabelName(c.caption), c.name) << c.caption;
}

TEST(PictureNames, EachBordersBoxAndButtonNameTheirBorder) {
    EXPECT_EQ(borderWidthName(0), "Top border width");
    EXPECT_EQ(borderWidthName(3), "Right border width");
    EXPECT_EQ(borderColorName(1), "Color of the left border");
    EXPECT_EQ(borderColorName(2), "Color of the bottom border");
}

}  // namespace
}  // namespace lumivane
