/*
 * Checks the console window's layout as plain arithmetic: layoutConsole takes the screen, window
 * frame and font measures and returns positions in twips, with no window involved. Many expected
 * values are written as sums so that each part can be traced. Further tests hold the pixel-based
 * gaps at other screen scales and look up the pattern options by number.
 */
#include <gtest/gtest.h>

#include "console/ConsoleLayout.h"

namespace lumivane {
namespace {

TEST(ConsoleLayout, ToolbarButtonsFormFourGroups) {
    const ConsoleLayout l = layoutConsole({});
    // Buttons in a group are 21 apart, and 28 where the next group begins (8 to 36, 78 to 106, 169
    // to 197), which makes groups of 1, 3, 4 and 2.
    const std::array<int, 10> lefts = {8, 36, 57, 78, 106, 127, 148, 169, 197, 218};
    EXPECT_EQ(l.buttonLefts, lefts);
}

TEST(ConsoleLayout, FramesStackUnderTheToolbarAtFifteenTwips) {
    ConsoleLayoutInput in;
    in.frameHeight = 30;
    in.patternsTextHeight = 210;
    const ConsoleLayout l = layoutConsole(in);
    // 26 pixels of 15 twips make 390. Starting at -15 the toolbar ends at 375, and 7 more pixels,
    // 105 twips, lead to 480. The extra parentheses keep the macro from splitting the braces at
    // their commas.
    EXPECT_EQ(l.toolbar, (TwipRect{0, -15, kConsoleInnerWidth, 390}));
    // The designed tops come out again: 480 for the upper row of frames.
    EXPECT_EQ(l.frameSlant.top, 480);
    EXPECT_EQ(l.framePatterns.top, 480);
    EXPECT_EQ(l.frameMid.top, 480);
    EXPECT_EQ(l.frameRepetition.top, 480 + 670);
    EXPECT_EQ(l.frameColors.top, 480 + 2130 + 15);
    EXPECT_EQ(l.rainbowBox.top, 480 + 670 + 1100 + 60);
    EXPECT_EQ(l.outerHeight, (30 + 26 + 12) * 15 + 680 + 2130);
    EXPECT_EQ(l.innerHeight, l.outerHeight - 30 * 15);
    EXPECT_EQ(l.preview.left, 210);
    EXPECT_EQ(l.upperSlantSlider.left, 120);
    EXPECT_EQ(l.lowerSlantSlider.left, 120);
    EXPECT_EQ(l.midPositionSlider.left, 145);
    // The drawer: half the caption's height below the frame's top edge.
    EXPECT_EQ(l.patternBack, (TwipRect{4160 + 60, 480 + 105 + 150, 2005 - 120, 2130 - 105 - 210}));
    // One pixel inside patternBack on each side: 4220 + 15, 735 + 15, and 30 less in width and
    // height.
    EXPECT_EQ(l.patternFore, (TwipRect{4235, 750, 1885 - 30, 1815 - 30}));
    EXPECT_EQ(l.openArrow.left, l.patternFore.width - 180 - 15);
}

// On a screen of other twips per pixel the pixel-based measures keep their
// size in pixels.
TEST(ConsoleLayout, PixelMeasuresKeepTheirPixelsOnAnyScreen) {
    for (int t : {8, 12, 15, 20}) {
        SCOPED_TRACE(t);
        ConsoleLayoutInput in;
        in.twipsPerPixelX = t;
        in.twipsPerPixelY = t;
        in.frameHeight = 25;
        const ConsoleLayout l = layoutConsole(in);
        EXPECT_EQ(l.toolbar.height, 26 * t);
        EXPECT_EQ(l.frameSlant.top - l.toolbar.bottom(), 7 * t);
        EXPECT_EQ(l.frameColors.top - l.frameSlant.bottom(), t);
        EXPECT_EQ(l.outerHeight - l.innerHeight, 25 * t);
        EXPECT_EQ(l.patternFore.left - l.patternBack.left, t);
        EXPECT_EQ(l.patternBack.width - l.patternFore.width, 2 * t);
    }
}

TEST(ConsoleLayout, CentresOnTheScreenAndNeverStartsOffIt) {
    ConsoleLayoutInput in;
    in.screenWidth = 1600;
    in.screenHeight = 1000;
    in.frameWidth = 2;
    in.frameHeight = 24;
    const ConsoleLayout l = layoutConsole(in);
    // 1600 pixels are 24000 twips, and the frame's 2 pixels add 30 to the inner width.
    EXPECT_EQ(l.left, (1600 * 15 - (kConsoleInnerWidth + 30)) / 2);
    EXPECT_EQ(l.top, (1000 * 15 - l.outerHeight) / 2);

    // 1500 by 750 twips is less than the window needs, so centring would give negative positions;
    // they are held at 0.
    in.screenWidth = 100;
    in.screenHeight = 50;
    const ConsoleLayout small = layoutConsole(in);
    EXPECT_EQ(small.left, 0);
    EXPECT_EQ(small.top, 0);
}

TEST(ConsoleLayout, PatternOptionsSitInTheirContainers) {
    EXPECT_EQ(patternOptionRect(2), (TwipRect{80, 720, 1700, 255}));
    EXPECT_EQ(patternOptionRect(11), (TwipRect{60, 1425, 1380, 255}));
    EXPECT_EQ(patternOptionRect(12), TwipRect{});
    EXPECT_TRUE(isOnDrawer(5));
    EXPECT_FALSE(isOnDrawer(6));
}

}  // namespace
}  // namespace lumivane
