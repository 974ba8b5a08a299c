/*
 * Checks which pattern colours may be edited, and how the colour the picker works on is read and
 * written. That target is a kind plus an index, both held in state.working, while the colour
 * itself lives in state.design. The tests therefore set the working part, write, and compare the
 * whole design, so that a write in the wrong place shows as well.
 */
#include <gtest/gtest.h>

#include "color/PickerTargets.h"

namespace lumivane {
namespace {

TEST(PickerTargets, WhichPatternColoursArePickable) {
    // pattern, rainbowMode, uses colour 0 / 1 / 2
    const struct { std::int16_t pattern; std::int16_t rainbow; bool uses[3]; } cases[] = {
        {5, 0, {false, false, true}},  {5, 2, {false, false, true}},
        {0, 0, {true, true, true}},    {0, 1, {false, false, false}},
        {3, 4, {false, false, false}}, {4, 3, {false, false, false}},
        {9, 1, {false, false, false}}, {9, 0, {true, true, true}},
        {1, 1, {false, false, true}},  {8, 2, {false, false, true}},
        {11, 0, {true, true, true}},   {6, 4, {false, false, true}},
    };
    // Pattern 5 uses colour 2 alone in either state. The others use all three colours without
    // rainbow; with it, patterns 0, 3, 4 and 9 use none, and 1, 6 and 8 keep colour 2.
    for (const auto& c : cases) {
        Design d;
        d.pattern = c.pattern;
        d.rainbowMode = c.rainbow;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(patternUsesColor(d, i), c.uses[i]) << "pattern " << c.pattern << " rainbow " << c.rainbow << " colour " << i;
    }
    Design d;
    EXPECT_FALSE(patternUsesColor(d, 3));
    EXPECT_FALSE(patternUsesColor(d, -1));
}

TEST(PickerTargets, ReadsAndWritesTheSelectedColourOnly) {
    const RgbColor picked{1, 2, 3};
    const struct { std::int16_t target; std::int16_t index; } cases[] = {
        {TargetPatternColor, 1}, {TargetBorderColor, 3}, {TargetTextColor, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        AppState state;
        state.working.colorTarget = c.target;
        // The indices of the other two kinds stay at 0, which is valid, so a write that followed
        // the wrong one would change an element and be caught below.
        state.working.selectedPatternColor = c.target == TargetPatternColor ? c.index : 0;
        state.working.selectedBorder = c.target == TargetBorderColor ? c.index : 0;
        state.working.selectedTextItem = c.target == TargetTextColor ? c.index : 0;
        const Design before = state.design;

        ASSERT_TRUE(writeTargetColor(state, picked));
        // Replaces blue alone; red and green stay from the write before, which gives (1, 2, 200).
        ASSERT_TRUE(writeTargetComponent(state, 2, 200));
        const RgbColor expected{1, 2, 200};
        EXPECT_EQ(targetColor(state), expected);

        // Puts the old colour back into a copy. If the target was the only change, the copy equals
        // the design from before.
        Design other = state.design;
        if (c.target == TargetPatternColor) {
            EXPECT_EQ(state.design.colors[1], expected);
            other.colors[1] = before.colors[1];
        } else if (c.target == TargetBorderColor) {
            EXPECT_EQ(state.design.borders[3].color, expected);
            other.borders[3].color = before.borders[3].color;
        } else {
            EXPECT_EQ(state.design.textItems[15].color, expected);
            other.textItems[15].color = before.textItems[15].color;
        }
        EXPECT_EQ(other, before) << "wrote beside the target";
    }
}

TEST(PickerTargets, NoTargetMeansNothingIsWritten) {
    // Kinds 3 and -1 name no target. The other cases have a valid kind with an index just outside
    // its range: 0 to 2 for pattern colours, 0 to 3 for borders, 0 to 15 for text items.
    const struct { std::int16_t target; std::int16_t pattern; std::int16_t border; std::int16_t text; } cases[] = {
        {3, 0, 0, 0}, {-1, 0, 0, 0}, {TargetPatternColor, 3, 0, 0},
        {TargetBorderColor, 0, 4, 0}, {TargetTextColor, 0, 0, 16}, {TargetTextColor, 0, 0, -1}};
    for (const auto& c : cases) {
        AppState state;
        state.working.colorTarget = c.target;
        state.working.selectedPatternColor = c.pattern;
        state.working.selectedBorder = c.border;
        state.working.selectedTextItem = c.text;
        const Design before = state.design;
        EXPECT_FALSE(targetColor(state).has_value());
        EXPECT_FALSE(writeTargetColor(state, {9, 9, 9}));
        EXPECT_FALSE(writeTargetComponent(state, 0, 9));
        EXPECT_EQ(state.design, before);
    }
    AppState state;
    // The component has a range of its own, 0 to 2 for red, green and blue.
    EXPECT_FALSE(writeTargetComponent(state, 3, 9));
}

}  // namespace
}  // namespace lumivane
