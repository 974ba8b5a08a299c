#include "history/DesignHistory.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// A design told apart by its mid position and pattern: change n of a run.
Design designNumber(int n) {
    Design d;
    d.midPosition = static_cast<std::int16_t>(n % 21);
    d.pattern = static_cast<std::int16_t>(n / 21);
    return d;
}

TEST(DesignHistoryTest, UndoAndRedoWalkTheStepsBothWays) {
    DesignHistory history;
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(history.record(designNumber(n - 1), designNumber(n)));
    EXPECT_EQ(history.undo(designNumber(3)), designNumber(2));
    EXPECT_EQ(history.undo(designNumber(2)), designNumber(1));
    EXPECT_EQ(history.redo(designNumber(1)), designNumber(2));
    EXPECT_EQ(history.redo(designNumber(2)), designNumber(3));
    EXPECT_FALSE(history.redo(designNumber(3)).has_value());
    EXPECT_EQ(history.changesToUndo(), 3u);
}

TEST(DesignHistoryTest, NothingToUndoOrRedoLeavesBothEmpty) {
    DesignHistory history;
    EXPECT_FALSE(history.undo(designNumber(0)).has_value());
    EXPECT_FALSE(history.redo(designNumber(0)).has_value());
    // A change back to the same design is no change.
    EXPECT_FALSE(history.record(designNumber(4), designNumber(4)));
    EXPECT_EQ(history.changesToUndo(), 0u);
    EXPECT_EQ(history.changesToRedo(), 0u);
}

TEST(DesignHistoryTest, AChangeAfterAnUndoDropsTheStepsUndone) {
    DesignHistory history;
    history.record(designNumber(0), designNumber(1));
    history.record(designNumber(1), designNumber(2));
    ASSERT_EQ(history.undo(designNumber(2)), designNumber(1));
    ASSERT_EQ(history.changesToRedo(), 1u);
    history.record(designNumber(1), designNumber(7));
    EXPECT_EQ(history.changesToRedo(), 0u);
    EXPECT_FALSE(history.redo(designNumber(7)).has_value());
    EXPECT_EQ(history.undo(designNumber(7)), designNumber(1));
    EXPECT_EQ(history.undo(designNumber(1)), designNumber(0));
}

// 201 changes keep the newest 200: undoing them all ends at the design after
// the first change, never at the one before it.
TEST(DesignHistoryTest, TheOldestStepGoesBeyondTheLimit) {
    DesignHistory history;
    for (int n = 1; n <= 201; ++n) history.record(designNumber(n - 1), designNumber(n));
    EXPECT_EQ(history.changesToUndo(), kUndoLimit);
    Design current = designNumber(201);
    int undone = 0;
    while (const auto earlier = history.undo(current)) {
        current = *earlier;
        ++undone;
    }
    EXPECT_EQ(undone, 200);
    EXPECT_EQ(current, designNumber(1));
    // And all 200 can be redone.
    int redone = 0;
    while (const auto later = history.redo(current)) {
        current = *later;
        ++redone;
    }
    EXPECT_EQ(redone, 200);
    EXPECT_EQ(current, designNumber(201));
}

}  // namespace
}  // namespace lumivane
