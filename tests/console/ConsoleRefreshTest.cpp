#include <gtest/gtest.h>

#include "console/ConsoleRefresh.h"

namespace lumivane {
namespace {

constexpr int kNone = kNoBoldLabel;
using Box = RainbowBoxAction;
using Picker = PickerAction;

struct RefreshCase {
    const char* name;
    std::int16_t pattern;
    std::int16_t rainbowMode;
    // expected
    bool slantEnabled;
    bool humpEnabled;
    int humpPosition;        // with midPosition 7 going in
    int boldLabel;
    Picker picker;
    int pickerColor;
    bool repaintSwatches;
    Box rainbowBox;          // when not called from the rainbow box
};

// One row per line of the console's summary: pattern group by rainbow state.
const RefreshCase kCases[] = {
    {"plain_off", 0, 0, true, true, 7, 0, Picker::PointAt, 0, true, Box::Clear},
    {"plain_on", 0, 1, true, false, 20, kNone, Picker::Hide, 0, false, Box::Check},
    {"ellipse_off", 2, 0, false, true, 7, 0, Picker::PointAt, 0, true, Box::Clear},
    {"vague_ellipse_on", 1, 3, false, true, 7, 2, Picker::PointAt, 2, true, Box::Check},
    {"sphere_on", 7, 2, false, true, 7, 2, Picker::PointAt, 2, true, Box::Check},
    {"diamond_on", 11, 4, false, true, 7, 2, Picker::PointAt, 2, true, Box::Check},
    {"square_off", 3, 0, false, true, 7, 0, Picker::PointAt, 0, true, Box::Clear},
    {"pleats_on", 4, 1, false, false, 20, kNone, Picker::Hide, 0, false, Box::Check},
    {"wave_on", 9, 4, false, false, 20, kNone, Picker::Hide, 0, false, Box::Check},
    {"background_off", 5, 0, false, false, 20, 2, Picker::PointAt, 2, false, Box::Leave},
    {"background_on", 5, 3, false, false, 20, 2, Picker::PointAt, 2, false, Box::Leave},
    {"sandglass_off", 8, 0, false, true, 7, 0, Picker::PointAt, 0, true, Box::Clear},
    {"sandglass_on", 8, 2, false, false, 20, 2, Picker::PointAt, 2, true, Box::Check},
    // A pattern number a design file brought in unchecked selects no option.
    {"unknown_pattern_on", 12, 1, false, true, 7, 2, Picker::PointAt, 2, true, Box::Check},
    {"unknown_rainbow_mode", 4, 9, false, false, 20, kNone, Picker::Hide, 0, false, Box::Check},
};

TEST(ConsoleRefresh, FollowsTheSummaryForEveryPatternAndRainbowState) {
    for (const RefreshCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Design design;
        design.pattern = c.pattern;
        design.rainbowMode = c.rainbowMode;
        design.slant = -3;
        design.midPosition = 7;
        const ConsoleRefresh view = planConsoleRefresh(design, false);

        EXPECT_EQ(view.selectedPattern, c.pattern);
        EXPECT_EQ(view.slantEnabled, c.slantEnabled);
        EXPECT_EQ(design.slant, c.slantEnabled ? -3 : 0);
        EXPECT_EQ(view.upperPosition, 0);
        EXPECT_EQ(view.lowerPosition, c.slantEnabled ? 3 : 0);
        EXPECT_EQ(view.humpEnabled, c.humpEnabled);
        EXPECT_EQ(view.humpPosition, c.humpPosition);
        EXPECT_EQ(design.midPosition, c.humpPosition);
        EXPECT_EQ(view.boldLabel, c.boldLabel);
        EXPECT_EQ(view.picker, c.picker);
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
        EXPECT_EQ(design.repeatX, c.x);
        EXPECT_EQ(design.repeatY, c.y);
    }
}

TEST(ConsoleRefresh, ReadoutOfTheDefaultDesignIsSpaceOneTimesOne) {
    Design design;
    // space, 1, space, U+00D7 (0xC3 0x97 in UTF-8), space, 1
    EXPECT_EQ(planConsoleRefresh(design, false).repetitionText, std::string(" 1 \xC3\x97 1"));
}

}  // namespace
}  // namespace lumivane
