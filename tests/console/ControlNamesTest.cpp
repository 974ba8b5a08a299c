/*
 * Pins the words by which colour boxes, toolbar buttons, the preview and rainbow swatches are
 * named, and what is returned for a number that has no name.
 */
#include <gtest/gtest.h>

#include "console/ControlNames.h"
#include "console/ToolTipLogic.h"

namespace lumivane {
namespace {

TEST(ControlNames, AColourBoxSaysWhichColourItIsAndItsValue) {
    EXPECT_EQ(colorBoxName(0, {255, 105, 180}), "Left/ Center colour: red 255, green 105, blue 180");
    EXPECT_EQ(colorBoxName(1, {0, 0, 0}), "Mid colour: red 0, green 0, blue 0");
    EXPECT_EQ(colorBoxName(2, {1, 2, 3}), "Right/ Brim colour: red 1, green 2, blue 3");
    // Captions exist for 0 to 2 only; a number on either side gives an empty one.
    EXPECT_TRUE(colorBoxCaption(3).empty());
    EXPECT_TRUE(colorBoxCaption(-1).empty());
}

TEST(ControlNames, AToolbarButtonIsNamedByItsTipsWords) {
    const char* names[] = {"Exit",        "Open File",         "Save File as",     "Copy to Clipboard",
                           "Show on Main Screen", "Rotate by 90 Degrees", "Add Borders", "Add Text",
                           "About Lumivane", "Help"};
    // The names array must have an entry for each button up to kToolbarButtonCount, in toolbar
    // order.
    for (int i = 0; i < kToolbarButtonCount; ++i) EXPECT_EQ(toolbarButtonName(i), names[i]) << i;
    EXPECT_EQ(toolbarButtonName(10), "");
}

TEST(ControlNames, ThePreviewNamesItsPattern) {
    EXPECT_EQ(previewName(6), "Preview: Vague Sphere");
    EXPECT_EQ(previewName(0), "Preview: Plain Gradation");
    EXPECT_EQ(previewName(12), "Preview");
    EXPECT_EQ(previewName(-1), "Preview");
}

TEST(ControlNames, ASwatchIsNamedByTheOptionBesideIt) {
    // The space that ends the caption is dropped before the word is added, so no double space
    // appears.
    EXPECT_EQ(swatchName("Vivid "), "Vivid rainbow");
    EXPECT_EQ(swatchName("Natural"), "Natural rainbow");
    EXPECT_EQ(trimmed("  "), "");
    EXPECT_EQ(trimmed(" a b "), "a b");
}

}  // namespace
}  // namespace lumivane
