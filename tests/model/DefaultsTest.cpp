/*
 * Checks the values a program state starts with and what a reset brings back. startupState fills a
 * design and its working values, sizing the picture window by the screen's twips per pixel.
 * resetDesignDefaults then restores pattern, colours, texts and working choices in an existing
 * state, but keeps its orientation, repetitions and window place. The last test reads pattern
 * captions by number.
 */
#include <gtest/gtest.h>

#include "model/Defaults.h"
#include "model/PatternKind.h"

namespace lumivane {
namespace {

TEST(Defaults, StartupDesignHoldsEveryDefault) {
    const AppState s = startupState();
    const Design& d = s.design;
    EXPECT_EQ(d.pictureLeft, 500);
    EXPECT_EQ(d.pictureTop, 0);
    // The size is stored in twips: 332 by 172 pixels at 15 twips per pixel make 4980 by 2580.
    EXPECT_EQ(d.pictureWidth, 332 * 15);
    EXPECT_EQ(d.pictureHeight, 172 * 15);
    EXPECT_EQ(d.pattern, static_cast<std::int16_t>(PatternKind::CrossingPleats));
    EXPECT_EQ(d.orientation, 1);
    EXPECT_EQ(d.slant, 0);
    EXPECT_EQ(d.midPosition, 10);
    EXPECT_EQ(d.repeatX, 1);
    EXPECT_EQ(d.repeatY, 1);
    EXPECT_EQ(d.rainbowMode, 0);
    EXPECT_EQ(d.colors[0], (RgbColor{255, 104, 192}));
    EXPECT_EQ(d.colors[1], (RgbColor{32, 0, 112}));
    EXPECT_EQ(d.colors[2], (RgbColor{0, 216, 208}));
    for (const BorderSide& b : d.borders) EXPECT_EQ(b, BorderSide{});
    EXPECT_EQ(s.working.rainbowPalette, 1);
    EXPECT_EQ(s.working.rainbowInverse, 0);
    EXPECT_EQ(s.working.minTileSize, 12);
}

TEST(Defaults, TextItemsStandInTwoColumnsWithTheLowerEightPixelsDown) {
    const Design d;
    // Rows come in pairs, 20 pixels apart within a pair and 24 from one pair to the next. The
    // second column repeats these heights 8 pixels lower, so item 8 stands at (220, 12).
    const std::int16_t upperY[] = {4, 24, 48, 68, 92, 112, 136, 156};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(d.textItems[k].x, 40);
        EXPECT_EQ(d.textItems[k].y, upperY[k]);
        EXPECT_EQ(d.textItems[k + 8].x, 220);
        EXPECT_EQ(d.textItems[k + 8].y, upperY[k] + 8);
    }
    for (const TextItem& t : d.textItems) {
        EXPECT_EQ(t.text, "");
        EXPECT_EQ(t.fontName, "Arial");
        EXPECT_EQ(t.fontSize, 18);
        EXPECT_EQ(t.color, RgbColor{});
        EXPECT_EQ(t.bold + t.italic + t.underline + t.strikethrough, 0);
    }
}

TEST(Defaults, PictureWindowKeepsItsPixelSizeOnOtherScreens) {
    // At 12 twips per pixel the stored width is 3984 instead of 4980, which is still 332 pixels.
    const AppState s = startupState(12, 12);
    EXPECT_EQ(s.design.pictureWidth, 332 * 12);
    EXPECT_EQ(s.design.pictureHeight, 172 * 12);
}

TEST(Defaults, ResetLeavesOrientationRepetitionsAndPictureWindowAlone) {
    AppState s = startupState();
    // Each field set here gets a value other than its default, so that a kept field can be told
    // from a reset one.
    s.design.orientation = -1;
    s.design.repeatX = 7;
    s.design.repeatY = 3;
    s.design.pictureLeft = 1234;
    s.design.pattern = 9;
    s.design.colors[1] = {1, 2, 3};
    s.design.textItems[5].text = "x";
    s.working.rainbowPalette = 0;
    s.working.selectedBorder = 3;
    resetDesignDefaults(s);
    EXPECT_EQ(s.design.orientation, -1);
    EXPECT_EQ(s.design.repeatX, 7);
    EXPECT_EQ(s.design.repeatY, 3);
    EXPECT_EQ(s.design.pictureLeft, 1234);
    EXPECT_EQ(s.design.pattern, 4);
    EXPECT_EQ(s.design.colors[1], (RgbColor{32, 0, 112}));
    EXPECT_EQ(s.design.textItems[5].text, "");
    EXPECT_EQ(s.working.rainbowPalette, 1);
    EXPECT_EQ(s.working.selectedBorder, 0);
}

TEST(PatternKind, CaptionsFollowTheOptionButtons) {
    EXPECT_EQ(patternCaption(0), "Plain Gradation");
    EXPECT_EQ(patternCaption(4), "Crossing Pleats");
    EXPECT_EQ(patternCaption(11), "Diamond");
    // Captions end at 11; a number past them or below 0 gives an empty text.
    EXPECT_EQ(patternCaption(12), "");
    EXPECT_EQ(patternCaption(-1), "");
}

}  // namespace
}  // namespace lumivane
