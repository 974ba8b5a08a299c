#include <gtest/gtest.h>

#include <vector>

#include "console/ToolbarCommands.h"

namespace lumivane {
namespace {

TEST(ToolbarCommands, EveryClickHidesTheTipThenTakesItsCommandsSteps) {
    using A = CommandAction;
    struct Case {
        int index;
        bool closesRainbow;
        A action;
    };
    const std::vector<Case> cases = {
        {-1, false, A::None},        {0, false, A::EndProgram},   {1, false, A::None},
        {2, false, A::None},         {3, false, A::None},         {4, false, A::None},
        {5, false, A::RotatePattern}, {6, false, A::None},        {7, true, A::OpenTextDialog},
        {8, true, A::ShowAboutModal}, {9, true, A::OpenHelpContents}, {10, false, A::None},
        {32767, false, A::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const CommandPlan plan = planToolbarCommand(c.index);
        EXPECT_TRUE(plan.hideToolTip);
        EXPECT_EQ(plan.closeRainbowWindow, c.closesRainbow);
        EXPECT_EQ(plan.action, c.action);
    }
}

TEST(ToolbarCommands, RotateNegatesTheOrientation) {
    Design design;
    rotatePattern(design);
    EXPECT_EQ(design.orientation, -1);
    rotatePattern(design);
    EXPECT_EQ(design.orientation, 1);

    // A design file may hold any orientation; each is negated as it is.
    for (std::int16_t stored : {0, 2, -7, 32767}) {
        SCOPED_TRACE(stored);
        design.orientation = stored;
        rotatePattern(design);
        EXPECT_EQ(design.orientation, -stored);
    }
    design.orientation = -32768;
    rotatePattern(design);
    EXPECT_EQ(design.orientation, -32768);
}

TEST(ToolbarCommands, RotateTouchesNothingButTheOrientation) {
    Design design;
    design.pattern = 7;
    design.slant = -3;
    Design expected = design;
    expected.orientation = -1;
    rotatePattern(design);
    EXPECT_EQ(design, expected);
}

}  // namespace
}  // namespace lumivane
