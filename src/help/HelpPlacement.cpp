/*
 * Finds a spot for the viewer by trying the four sides of one rectangle drawn round all the
 * windows to keep clear of. Right and bottom edges are exclusive, so rectangles that merely touch
 * do not overlap.
 */
#include "help/HelpPlacement.h"

#include <algorithm>

namespace lumivane {
namespace {

constexpr int kGap = 8;  // pixels between the viewer and the windows beside it

int right(const PixelRect& r) { return r.left + r.width; }
int bottom(const PixelRect& r) { return r.top + r.height; }

bool overlaps(const PixelRect& a, const PixelRect& b) {
    return a.left < right(b) && b.left < right(a) && a.top < bottom(b) && b.top < bottom(a);
}

bool inside(const PixelRect& r, const PixelRect& room) {
    return r.left >= room.left && r.top >= room.top && right(r) <= right(room) && bottom(r) <= bottom(room);
}

int clampInto(int at, int size, int roomStart, int roomSize) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A viewer 520 high in a room of 400 starting at 0 gets the bounds 0 and 0, so its
    // top stays visible.
    return std::clamp(at, roomStart, std::max(roomStart, roomStart + roomSize - size));
}

}  // namespace

PixelRect placeHelpViewer(const PixelRect& room, const std::vector<PixelRect>& keepClear, int width, int height) {
    if (keepClear.empty()) {
        return {room.left + (room.width - width) / 2, room.top + (room.height - height) / 2, width, height};
    }
    PixelRect all = keepClear.front();
    for (const PixelRect& r : keepClear) {
        const int l = std::min(all.left, r.left), t = std::min(all.top, r.top);
        all = {l, t, std::max(right(all), right(r)) - l, std::max(bottom(all), bottom(r)) - t};
    }
    const int levelTop = clampInto(all.top, height, room.top, room.height);
    const int levelLeft = clampInto(all.left, width, room.left, room.width);
    // The order is the preference, as the first one that fits is taken.
    const PixelRect candidates[] = {
        {right(all) + kGap, levelTop, width, height},
        {all.left - kGap - width, levelTop, width, height},
        {levelLeft, bottom(all) + kGap, width, height},
        {levelLeft, all.top - kGap - height, width, height},
    };
    for (const PixelRect& c : candidates) {
        const bool clear = std::none_of(keepClear.begin(), keepClear.end(), [&](const PixelRect& r) { return overlaps(c, r); });
        if (clear && inside(c, room)) return c;
    }
    // In a room 1280 wide with windows ending at 1000, a viewer 560 wide would start at 1008 and
    // is pushed back to 720.
    return {clampInto(right(all) + kGap, width, room.left, room.width), levelTop, width, height};
}

}  // namespace lumivane
