#pragma once
#include "model/TwipScale.h"

namespace lumivane {

// How much of a window must show on the screen, along each side, for the
// user to take hold of it (the whole of a smaller window).
inline constexpr int kGripPixels = 40;

// Where a window placed by a saved place stands, in pixels: the place and
// size as wanted wherever they fit, else brought onto `screen` (the
// screen's available area), as a restored window is. Along each side
// independently:
// - the size is cut to the screen's and raised to at least `least`;
// - the place is kept while at least kGripPixels of the window (or all of
//   it, when smaller) lie on the screen and the size was not cut; otherwise
//   the window is moved just far enough to lie wholly on the screen, or to
//   its left or top edge when it is larger than the screen.
// Any int values are safe; an empty screen leaves only the least size applied.
PixelRect fitOnScreen(const PixelRect& wanted, const PixelRect& screen, int leastWidth, int leastHeight);

}  // namespace lumivane
