/*
 * Checks how a button's index becomes a plan, made of an action and whether to close the rainbow
 * window, and how rotating changes a design.
 */
#include <gtest/gtest.h>

#include <vector>

#include "console/ToolbarCommands.h"

namespace lumivane {
namespace {

TEST(ToolbarCommands, EachButtonHasItsPlan) {
    using A = CommandAction;
    struct Case {
        int index;
        bool closesRainbow;
        A action;
    };
    // Open, Save and Show do not ask for the rainbow window to be closed, because those commands
    // close it themselves. An index outside 0 to 9 gives a plan that does nothing.
    const std::vector<Case> cases = {
        {-1, false, A::None},         {0, false, A::EndProgram},      {1, false, A::OpenFile},
        {2, false, A::SaveFileAs},    {3, false, A::CopyToClipboard}, {4, false, A::ShowOnMainScreen},
        {5, false, A::RotatePattern}, {6, true, A::OpenBorderDialog}, {7, true, A::OpenTextDialog},
        {8, true, A::ShowAboutModal}, {9, true, A::OpenHelpContents}, {10, false, A::None},
        {32767, false, A::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const CommandPlan plan = planToolbarCommand(c.index);
        EXPECT_EQ(plan.closeRainbowWindow, c.closesRainbow);
        EXPECT_EQ(plan.action, c.action);
    }
}

// A design file may hold any orientation; each is negated as it is, the
// one without a negative kept, and nothing else changes.
TEST(ToolbarCommands, RotateNegatesTheOrientationAlone) {
    // The negative of -32768 would be 32768, one more than 16 bits can hold, so that value stays.
    const std::vector<std::pair<std::int16_t, std::int16_t>> cases = {
        {1, -1}, {-1, 1}, {0, 0}, {2, -2}, {-7, 7}, {32767, -32767}, {-32768, -32768}};
    for (const auto& [stored, rotated] : cases) {
        SCOPED_TRACE(stored);
        Design design;
        // Set to definite values so that the comparison of whole designs notices a rotation that
        // changes or resets them.
        design.pattern = 7;
        design.slant = -3;
        design.orientation = stored;
        Design expected = design;
        expected.orientation = rotated;
        rotatePattern(design);
        EXPECT_EQ(design, expected);
    }
}

}  // namespace
}  // namespace lumivane
