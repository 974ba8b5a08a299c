/*
 * Checks planConsoleRefresh, which works out from a design what the console's controls should
 * show. It takes the design by reference and also changes it, resetting a slant or hump position
 * that the pattern cannot use, so the tests look at both the returned view and the design. A
 * shared table drives the first test; the rest cover slant values and the repetition readout.
 */
#include <gtest/gtest.h>

#include "console/ConsoleRefresh.h"
#include "console/ConsoleRefreshCases.h"

namespace lumivane {
namespace {

using test::kRefreshCases;
using test::RefreshCase;
using Box = RainbowBoxAction;
using Picker = PickerAction;

TEST(ConsoleRefresh, FollowsTheSummaryForEveryPatternAndRainbowState) {
    for (const RefreshCase& c : kRefreshCases) {
        SCOPED_TRACE(c.name);
        Design design;
        design.pattern = c.pattern;
        design.rainbowMode = c.rainbowMode;
        // Neither start value equals its reset value, so a reset shows: slant becomes 0 and
        // midPosition 20 where the control is disabled.
        design.slant = -3;
        design.midPosition = 7;
        const ConsoleRefresh view = planConsoleRefresh(design, false);

        EXPECT_EQ(view.selectedPattern, c.pattern);
        EXPECT_EQ(view.slantEnabled, c.slantEnabled);
        EXPECT_EQ(design.slant, c.slantEnabled ? -3 : 0);
        EXPECT_EQ(view.upperPosition, 0);
        // A negative slant goes to the lower slider without its sign, so -3 gives 3.
        EXPECT_EQ(view.lowerPosition, c.slantEnabled ? 3 : 0);
        EXPECT_EQ(view.humpEnabled, c.humpEnabled);
        EXPECT_EQ(view.humpPosition, c.humpPosition);
        EXPECT_EQ(design.midPosition, c.humpPosition);
        EXPECT_EQ(view.boldLabel, c.boldLabel);
        EXPECT_EQ(view.picker, c.picker);
        // pickerColor is compared only when the picker is to point at a colour.
        if (c.picker == Picker::PointAt) {
            EXPECT_EQ(view.pickerColor, c.pickerColor);
        }
        EXPECT_EQ(view.repaintSwatches, c.repaintSwatches);
        EXPECT_EQ(view.rainbowBox, c.rainbowBox);

        // From the rainbow box's own click the box stays as the user left it.
        Design again = design;
        EXPECT_EQ(planConsoleRefresh(again, true).rainbowBox, Box::Leave);
        // A second refresh changes nothing more.
        EXPECT_EQ(again, design);
    }
}

TEST(ConsoleRefresh, PlainGradationShowsTheSlantOnOneSliderAndKeepsIt) {
    // Positive slants go to the upper slider and negative ones to the lower, leaving the other at
    // 0. Positions are int because 32768, the opposite of -32768, does not fit into the design's
    // 16 bits.
    const struct { std::int16_t slant; int upper; int lower; } cases[] = {
        {-4, 0, 4}, {6, 6, 0}, {0, 0, 0}, {-10, 0, 10},
        // Out of the sliders' range, as a design file may hold: positions
        // follow the design, the slider shows its end, the design keeps it.
        {25, 25, 0}, {-32768, 0, 32768},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slant);
        Design design;
        design.pattern = 0;
        design.slant = c.slant;
        const ConsoleRefresh view = planConsoleRefresh(design, false);
        EXPECT_EQ(view.upperPosition, c.upper);
        EXPECT_EQ(view.lowerPosition, c.lower);
        EXPECT_EQ(design.slant, c.slant);
    }
}

TEST(ConsoleRefresh, RepetitionSlidersAndReadoutFollowTheDesign) {
    // The vertical slider runs the other way, at 7 - repeatY: 1 gives 6, 6 gives 1 and -2 gives 9.
    // The text shows the design's numbers, not the slider positions.
    const struct { std::int16_t x; std::int16_t y; int hor; int ver; const char* text; } cases[] = {
        {1, 1, 1, 6, " 1 \u00D7 1"},
        {10, 6, 10, 1, " 10 \u00D7 6"},
        {40, -2, 40, 9, " 40 \u00D7 -2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Design design;
        design.repeatX = c.x;
        design.repeatY = c.y;
        const ConsoleRefresh view = planConsoleRefresh(design, false);
        EXPECT_EQ(view.horRepPosition, c.hor);
        EXPECT_EQ(view.verRepPosition, c.ver);
        EXPECT_EQ(view.repetitionText, c.text);
        // Unlike an unusable slant, even a repeat of -2 stays in the design as it is.
        EXPECT_EQ(design.repeatX, c.x);
        EXPECT_EQ(design.repeatY, c.y);
    }
}

// Spelling out the bytes pins the text to UTF-8. In the literal, the space after the second escape
// also ends it; a digit there would be read as part of the hex number.
TEST(ConsoleRefresh, ReadoutOfTheDefaultDesignIsSpaceOneTimesOne) {
    Design design;
    // space, 1, space, U+00D7 (0xC3 0x97 in UTF-8), space, 1
    EXPECT_EQ(planConsoleRefresh(design, false).repetitionText, std::string(" 1 \xC3\x97 1"));
}

}  // namespace
}  // namespace lumivane
