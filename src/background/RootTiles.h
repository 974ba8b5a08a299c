#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "background/ScreenArea.h"
#include "picture/PicturePlace.h"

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

// The tiles, each held to the part of its picture there is (pictureSizes,
// by picture index): beyond it, as where no screen is, the root stays
// black. A tile left with no pixels, or naming no picture, goes.
std::vector<RootTile> withinPictures(std::vector<RootTile> tiles, const std::vector<PictureSizePixels>& pictureSizes);

// Whether the tiles together cover every pixel of a root of width × height,
// so that nothing need be painted black first.
bool coverRoot(const std::vector<RootTile>& tiles, std::int32_t width, std::int32_t height);

// Whether two of the tiles share a pixel: then they must be drawn in their
// order, the later over the earlier.
bool anyOverlap(const std::vector<RootTile>& tiles);

// Of the rows [top, top + count) of the tile's picture, those the tile shows.
struct TileRows {
    std::int32_t first = 0;  // a row of the picture
    std::int32_t count = 0;
    friend bool operator==(const TileRows&, const TileRows&) = default;
};
std::optional<TileRows> tileRowsOf(const RootTile& tile, std::int32_t top, std::int32_t count);

}  // namespace lumivane
