/*
 * Checks where the two dialogs open beside the console, in twips, and how the font sample is
 * centred in its box.
 */
#include "text/TextDialogLayout.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// With a frame of 30 pixels, 50 is 30 + 20 and 76 is 2 × 30 + 16.
TEST(TextDialogLayout, DialogsStandLeftOfTheConsoleBelowItsFrame) {
    const ConsoleGeometry console{.outer = {3000, 1500, 6000, 4500}, .frameHeight = 30, .scale = {15, 15}};
    EXPECT_EQ(textDialogPlace(console), (TwipPoint{2500, 1500 + 50 * 15}));
    EXPECT_EQ(fontDialogPlace(console), (TwipPoint{2000, 1500 + 76 * 15}));
    const ConsoleGeometry large{.outer = {3000, 1500, 6000, 4500}, .frameHeight = 30, .scale = {15, 12}};
    EXPECT_EQ(textDialogPlace(large).top, 1500 + 50 * 12) << "the pixel gaps follow the screen";
}

TEST(TextDialogLayout, SampleIsCentredWithRemaindersDropped) {
    EXPECT_EQ(centredSample(305, 74, 100, 21), (SamplePlace{102, 26}));
    // (10 - 15) / 2 is -2.5 and goes towards zero, not down to -3.
    EXPECT_EQ(centredSample(10, 10, 15, 15), (SamplePlace{-2, -2})) << "a sample larger than its box";
}

}  // namespace
}  // namespace lumivane
