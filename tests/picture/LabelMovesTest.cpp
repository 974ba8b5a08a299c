// The labels' moves on the picture window: the arrow-key nudges and the two
// drop formulas.
#include <gtest/gtest.h>

#include <optional>

#include "picture/LabelMoves.h"

namespace lumivane {
namespace {

struct NudgeCase {
    NudgeKey key;
    KeyModifiers modifiers;
    LabelPosition expected;  // from (100, 50)
};

TEST(LabelNudge, StepAndDirectionFollowKeyAndModifiers) {
    const NudgeCase cases[] = {
        {NudgeKey::Right, {}, {101, 50}},
        {NudgeKey::Left, {}, {99, 50}},
        {NudgeKey::Up, {}, {100, 49}},
        {NudgeKey::Down, {}, {100, 51}},
        {NudgeKey::Right, {.shift = true}, {102, 50}},
        {NudgeKey::Up, {.shift = true, .ctrl = true}, {100, 45}},
        {NudgeKey::Right, {.ctrl = true}, {101, 50}},
        {NudgeKey::Left, {.shift = true, .alt = true}, {99, 50}},
        {NudgeKey::Down, {.shift = true, .ctrl = true, .alt = true}, {100, 51}},
        {NudgeKey::Down, {.alt = true}, {100, 51}},
    };
    for (const NudgeCase& c : cases) {
        const auto moved = nudged({100, 50}, c.key, c.modifiers);
        ASSERT_TRUE(moved.has_value());
        EXPECT_EQ(*moved, c.expected) << static_cast<int>(c.key) << " shift " << c.modifiers.shift << " ctrl "
                                      << c.modifiers.ctrl << " alt " << c.modifiers.alt;
    }
}

TEST(LabelNudge, OtherKeysDoNothingAndPositionsSaturateAtTheStoredRange) {
    EXPECT_FALSE(nudged({1, 2}, NudgeKey::Other, {.shift = true}).has_value());
    EXPECT_EQ(*nudged({32766, 0}, NudgeKey::Right, {.shift = true, .ctrl = true}), (LabelPosition{32767, 0}));
    EXPECT_EQ(*nudged({0, -32767}, NudgeKey::Up, {.shift = true}), (LabelPosition{0, -32768}));
    // Off the picture is allowed.
    EXPECT_EQ(*nudged({0, 0}, NudgeKey::Left, {}), (LabelPosition{-1, 0}));
}

TEST(LabelDrop, OnThePictureTheGripIsTakenOffTheDropPoint) {
    const LabelGrip grip{.xTwips = 45, .yTwips = 150, .twipsPerPixelX = 15, .twipsPerPixelY = 15};
    EXPECT_EQ(dropOnPicture(200, 100, grip), (LabelPosition{197, 90}));
    // round(10 − 37.5 / 15) = round(7.5) = 8 and round(10 − 22.5 / 15) = round(8.5) = 8: halves to even.
    EXPECT_EQ(dropOnPicture(10, 10, {.xTwips = 37.5, .yTwips = 22.5}), (LabelPosition{8, 8}));
    EXPECT_EQ(dropOnPicture(-5000, 40000, grip).x, -5003);
    EXPECT_EQ(dropOnPicture(0, 40000, grip).y, 32767);
}

TEST(LabelDrop, OnALabelTheLabelMovesByThePointersDisplacement) {
    const LabelGrip grip{.xTwips = 150, .yTwips = 60, .twipsPerPixelX = 15, .twipsPerPixelY = 12};
    // Dropped on itself at (40, 8) pixels inside, pressed at (10, 5): 30 right, 3 down.
    EXPECT_EQ(dropOnLabel({100, 50}, 40 * 15, 8 * 12, grip), (LabelPosition{130, 53}));
    // Dropped on another label: relative to that label's corner.
    EXPECT_EQ(dropOnLabel({220, 12}, 150, 60, grip), (LabelPosition{220, 12}));
    // A displacement of 7.5 pixels rounds to the even 8, of 2.5 to 2.
    EXPECT_EQ(dropOnLabel({0, 0}, 150 + 112.5, 60 + 30, grip), (LabelPosition{8, 2}));
}

}  // namespace
}  // namespace lumivane
