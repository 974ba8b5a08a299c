/*
 * Checks the accessible names of the text dialog's controls and the stepping of the selected tab,
 * where pairs and boxes count from 0 while the captions count from 1.
 */
#include <gtest/gtest.h>

#include "text/TextControlNames.h"

namespace lumivane {
namespace {

TEST(TextControlNames, TheTabStripNamesTheSelectedTabByItsCaption) {
    EXPECT_EQ(textTabsName(0, 8), "Texts #1 of 8");
    EXPECT_EQ(textTabsName(7, 8), "Texts #8 of 8");
}

TEST(TextControlNames, TheTwoBoxesAndTheirFontButtonsAreToldApart) {
    EXPECT_EQ(textBoxName(0), "Upper text");
    EXPECT_EQ(textBoxName(1), "Lower text");
    EXPECT_EQ(fontButtonName(0), "Font of the upper text");
    EXPECT_EQ(fontButtonName(1), "Font of the lower text");
}

TEST(TextControlNames, TheTabKeysGoRound) {
    struct Case {
        int pair, step, to;
    };
    const Case cases[] = {{0, 1, 1}, {6, 1, 7}, {7, 1, 0}, {0, -1, 7}, {3, -1, 2}};
    for (const Case& c : cases) EXPECT_EQ(steppedPair(c.pair, 8, c.step), c.to) << c.pair << " by " << c.step;
    // With no tabs there is nothing to step through, so the answer stays 0.
    EXPECT_EQ(steppedPair(0, 0, 1), 0);
}

}  // namespace
}  // namespace lumivane
