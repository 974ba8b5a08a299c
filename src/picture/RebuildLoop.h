#pragma once

namespace lumivane {

// Where the picture window's resize and rebuild loop stands. Every size the
// window system delivers rebuilds the picture, and a build lets window
// messages run, so a new size may arrive while one is under way: it is not
// built inside that build, and a size that a newer one replaced is not
// built at all.
enum class RebuildState {
    // Nothing is being built: a new size starts the loop at once.
    Idle,
    // The loop is building the newest size.
    Resizing,
    // A newer size came during the loop's round: the round is stale, and the
    // loop goes round once more at the newest size.
    NewerSizeWaiting,
    // The same, and a build of the round gave way to the newer size while
    // its progress window went up: the round's last steps are left out.
    RoundLeft,
    // A build of its own (not the loop's) is putting up the progress window:
    // a new size waits until the window is up.
    ShowingProgress,
    // The same, with a new size waiting.
    ShowingProgressSizeWaiting,
    // That build goes on at the size it had; the size that came is built
    // when the build ends, or at once when another size comes first.
    SizeWaiting,
};

enum class RebuildEvent {
    SizeArrived,      // the window has a new size
    RoundBegins,      // the loop builds the newest size
    LoopEnds,         // a round found no newer size: the loop is over
    ProgressShowing,  // a build puts up the progress window
    ProgressShown,    // the progress window is up
    BuildLeft,        // a build gives way to a newer size
};

RebuildState nextRebuildState(RebuildState state, RebuildEvent event);

// Whether a size arriving in `state` starts the loop now rather than waiting.
bool sizeStartsLoop(RebuildState state);
// Whether a build runs as a round of the loop: its progress window lingers
// for the next round instead of going at once.
bool inRebuildLoop(RebuildState state);
// Whether a newer size came during the loop's round: the round is stale, a
// build still to come gives way, and the loop goes round again.
bool newerSizeWaiting(RebuildState state);
// Whether a size waits for a build of its own to end.
bool sizeWaitingOutsideLoop(RebuildState state);

}  // namespace lumivane
