#pragma once
#include <optional>

#include "model/TwipScale.h"

namespace lumivane {

// The progress window in twips: a 2535 × 720 window with a red track, the
// green fill bar lying over it, and the caption "Processing graphics." under them.
struct ProgressLayout {
    int width = 2535;
    int height = 720;
    TwipRect track{120, 120, 2295, 135};
    TwipRect fill{120, 120, 195, 135};
    TwipRect caption{360, 360, 1815, 255};
};

inline constexpr const char* kProgressCaption = "Processing graphics.";

// The caption's left edge that centres its text in the window:
// (inner width − text width) / 2 − one pixel, in twips.
int progressCaptionLeft(int innerWidth, int textWidth, int twipsPerPixelX);

// A window of width × height centred over the console, all in twips:
// left = console left + (console width − width) / 2, and likewise down.
TwipPoint centredOverConsole(const TwipRect& console, int width, int height);

// The fill bar's width for a share of the work done: the track's width
// times the share, nearest whole unit, held between 0 and the track.
int progressFillWidth(int trackWidth, float fraction);

// The share a drawing's progress gives the fill bar, or none when the bar
// stays as it is: only while showProgress is set and the drawing is not yet
// done, so the bar never reaches the full track; a share below 0 (the runs
// of an out-of-range midPosition start there) fills nothing.
std::optional<float> fillBarShare(bool showProgress, float progressFraction);

}  // namespace lumivane
