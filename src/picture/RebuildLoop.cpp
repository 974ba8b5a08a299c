/*
 * Holds the rebuild loop's transitions as functions without state: the caller keeps the current
 * state, passes it in with an event and stores what comes back. RoundBegins and LoopEnds set their
 * state whatever came before, while the other events leave a state they don't concern as it was.
 */
#include "picture/RebuildLoop.h"

namespace lumivane {

RebuildState nextRebuildState(RebuildState state, RebuildEvent event) {
    using S = RebuildState;
    switch (event) {
        case RebuildEvent::SizeArrived:
            // SizeWaiting starts the loop as well, so the waiting mark goes and only the newest
            // size is built.
            if (sizeStartsLoop(state)) return S::Resizing;
            if (state == S::Resizing) return S::NewerSizeWaiting;
            if (state == S::ShowingProgress) return S::ShowingProgressSizeWaiting;
            return state;
        case RebuildEvent::RoundBegins: return S::Resizing;
        case RebuildEvent::LoopEnds: return S::Idle;
        case RebuildEvent::ProgressShowing:
            // Within the loop a new size waits for the round anyway.
            if (state == S::Idle) return S::ShowingProgress;
            if (state == S::SizeWaiting) return S::ShowingProgressSizeWaiting;
            return state;
        case RebuildEvent::ProgressShown:
            if (state == S::ShowingProgress) return S::Idle;
            if (state == S::ShowingProgressSizeWaiting) return S::SizeWaiting;
            return state;
        // Only a round already made stale can be left; in Resizing, for instance, the event
        // changes nothing.
        case RebuildEvent::BuildLeft: return state == S::NewerSizeWaiting ? S::RoundLeft : state;
    }
    return state;
}

bool sizeStartsLoop(RebuildState state) { return state == RebuildState::Idle || state == RebuildState::SizeWaiting; }

bool inRebuildLoop(RebuildState state) {
    // RoundLeft counts as inside the loop through newerSizeWaiting.
    return state == RebuildState::Resizing || newerSizeWaiting(state);
}

bool newerSizeWaiting(RebuildState state) {
    return state == RebuildState::NewerSizeWaiting || state == RebuildState::RoundLeft;
}

bool sizeWaitingOutsideLoop(RebuildState state) {
    return state == RebuildState::SizeWaiting || state == RebuildState::ShowingProgressSizeWaiting;
}

}  // namespace lumivane
