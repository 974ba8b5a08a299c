/*
 * Fits a window to the screen by running the same one-dimensional calculation for each axis. Sums
 * are made in long long, so adding int edges and lengths cannot overflow.
 */
#include "picture/ScreenFit.h"

#include <algorithm>

namespace lumivane {
namespace {

struct Span {
    long long start;
    long long length;
};

// One side of the window against the same side of the screen.
Span fitSpan(Span wanted, Span screen, long long least) {
    if (screen.length <= 0) return {wanted.start, std::max(wanted.length, least)};
    const bool cut = wanted.length > screen.length;
    const long long length = std::max(std::min(wanted.length, screen.length), least);
    // Negative when the window lies wholly off the screen. A window at 1900, 300 long, on a screen
    // from 0 to 1920 shows 20 pixels, fewer than 40, so it moves to 1920 − 300 = 1620.
    const long long shown =
        std::min(wanted.start + length, screen.start + screen.length) - std::max(wanted.start, screen.start);
    if (!cut && shown >= std::min<long long>(length, kGripPixels)) return {wanted.start, length};
    const long long lastStart = screen.start + screen.length - length;
    // The outer max comes last so that a window longer than the screen keeps its start visible.
    return {std::max(std::min(wanted.start, lastStart), screen.start), length};
}

int held(long long v) { return static_cast<int>(v); }

}  // namespace

PixelRect fitOnScreen(const PixelRect& wanted, const PixelRect& screen, int leastWidth, int leastHeight) {
    const Span x = fitSpan({wanted.left, wanted.width}, {screen.left, screen.width}, leastWidth);
    const Span y = fitSpan({wanted.top, wanted.height}, {screen.top, screen.height}, leastHeight);
    return {held(x.start), held(y.start), held(x.length), held(y.length)};
}

}  // namespace lumivane
