#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "background/ScreenArea.h"

namespace lumivane {

// A part of the root window's pixmap and the picture it shows: the
// picture's pixels from (pictureX, pictureY) on, at (x, y) of the root.
struct RootTile {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::size_t picture = 0;
    std::int32_t pictureX = 0;
    std::int32_t pictureY = 0;
    friend bool operator==(const RootTile&, const RootTile&) = default;
};

// What the X server says about its root window.
struct RootFacts {
    std::int32_t width = 0;
    std::int32_t height = 0;
    // A window of the desktop type (a file manager's desktop) is among the
    // window manager's clients, covering the root window.
    bool desktopWindowShown = false;
    // The monitors RandR lists, at their own rectangles of the root window;
    // none where the server has no RandR 1.5.
    std::vector<ScreenArea> monitors;
};

// Each screen's rectangle of a root window of rootWidth × rootHeight
// pixels, holding its picture (pictureOfScreen, in the screens' order) from
// the picture's corner; the part of a screen outside the root is left out,
// and a screen wholly outside has no tile. Where screens overlap (a mirrored
// screen) the later one is drawn over the earlier.
std::vector<RootTile> rootTiles(const std::vector<ScreenArea>& screens, const std::vector<std::size_t>& pictureOfScreen,
                                std::int32_t rootWidth, std::int32_t rootHeight);

// The screens, each at the X server's own rectangle of the monitor of its
// name where there is one: Qt gives a scaled screen's size from its logical
// size, which at a ratio like 1.5 may be a pixel off the monitor's.
std::vector<ScreenArea> onMonitors(std::vector<ScreenArea> screens, const std::vector<ScreenArea>& monitors);

}  // namespace lumivane
