// When the picture window's rebuild loop builds a size that arrives while
// a build is under way.
#include <gtest/gtest.h>

#include <vector>

#include "picture/RebuildLoop.h"

namespace lumivane {
namespace {

using E = RebuildEvent;
using S = RebuildState;

// Each case replays its events from Idle and checks only the state they end in, so a longer case
// often repeats a shorter one with a step or two added. A wrong step in the middle is narrowed
// down by comparing the two.
TEST(RebuildLoop, SizesArrivingDuringABuildWaitForItAndStaleRoundsAreLeft) {
    struct Case {
        const char* name;
        std::vector<RebuildEvent> events;  // from Idle
        RebuildState state;
        // In the table startsLoop holds for Idle and SizeWaiting, inLoop for Resizing,
        // NewerSizeWaiting and RoundLeft, newerWaiting for the last two of these, and
        // waitingOutside for ShowingProgressSizeWaiting and SizeWaiting. ShowingProgress answers
        // no to all four.
        bool startsLoop, inLoop, newerWaiting, waitingOutside;
    };
    // The same event leads to different states depending on when it comes. SizeArrived after
    // RoundBegins gives NewerSizeWaiting, and the next RoundBegins returns to Resizing.
    // SizeArrived after a lone ProgressShowing gives ShowingProgressSizeWaiting, ProgressShown
    // turns that into SizeWaiting, and one more SizeArrived goes to Resizing.
    const Case cases[] = {
        {"nothing yet", {}, S::Idle, true, false, false, false},
        {"a size starts the loop", {E::SizeArrived, E::RoundBegins}, S::Resizing, false, true, false, false},
        {"a size during a round makes it stale", {E::SizeArrived, E::RoundBegins, E::SizeArrived},
         S::NewerSizeWaiting, false, true, true, false},
        {"more sizes during the round change nothing",
         {E::SizeArrived, E::RoundBegins, E::SizeArrived, E::SizeArrived}, S::NewerSizeWaiting, false, true, true,
         false},
        {"the next round takes the newest size",
         {E::SizeArrived, E::RoundBegins, E::SizeArrived, E::RoundBegins}, S::Resizing, false, true, false, false},
        {"a round without a newer size ends the loop", {E::SizeArrived, E::RoundBegins, E::LoopEnds}, S::Idle, true,
         false, false, false},
        {"within the loop the progress window holds nothing back",
         {E::SizeArrived, E::RoundBegins, E::ProgressShowing, E::ProgressShown}, S::Resizing, false, true, false,
         false},
        {"a round's build gives way to a size that came while its progress window went up",
         {E::SizeArrived, E::RoundBegins, E::ProgressShowing, E::SizeArrived, E::ProgressShown, E::BuildLeft},
         S::RoundLeft, false, true, true, false},
        {"a round left goes round again",
         {E::SizeArrived, E::RoundBegins, E::SizeArrived, E::BuildLeft, E::SizeArrived, E::RoundBegins}, S::Resizing,
         false, true, false, false},
        {"a build of its own holds sizes back while its progress window goes up",
         {E::ProgressShowing, E::SizeArrived}, S::ShowingProgressSizeWaiting, false, false, false, true},
        {"then builds on, the size waiting for it", {E::ProgressShowing, E::SizeArrived, E::ProgressShown},
         S::SizeWaiting, true, false, false, true},
        {"a further size starts the loop at once",
         {E::ProgressShowing, E::SizeArrived, E::ProgressShown, E::SizeArrived}, S::Resizing, false, true, false,
         false},
        {"a build of its own that no size interrupts", {E::ProgressShowing}, S::ShowingProgress, false, false, false,
         false},
        {"leaves nothing waiting", {E::ProgressShowing, E::ProgressShown}, S::Idle, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RebuildState state = S::Idle;
        // The result of one step is the input of the next, so the order of the events matters; an
        // empty list leaves Idle.
        for (const RebuildEvent e : c.events) state = nextRebuildState(state, e);
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(sizeStartsLoop(state), c.startsLoop);
        EXPECT_EQ(inRebuildLoop(state), c.inLoop);
        EXPECT_EQ(newerSizeWaiting(state), c.newerWaiting);
        // This can be true together with sizeStartsLoop: in SizeWaiting a size is still waiting,
        // yet a further one may start the loop.
        EXPECT_EQ(sizeWaitingOutsideLoop(state), c.waitingOutside);
    }
}

}  // namespace
}  // namespace lumivane
