/*
 * Maps screens onto the pixmap of the X root window: onMonitors puts each screen at its monitor's
 * real rectangle, and rootTiles cuts the rectangles to the root and notes where in the picture
 * each tile begins.
 */
#include "background/RootTiles.h"

#include <algorithm>

namespace lumivane {

std::vector<RootTile> rootTiles(const std::vector<ScreenArea>& screens, const std::vector<std::size_t>& pictureOfScreen,
                                std::int32_t rootWidth, std::int32_t rootHeight) {
    std::vector<RootTile> tiles;
    // The shorter of the two lists sets the end, so a screen without a picture index gets no tile.
    for (std::size_t i = 0; i < screens.size() && i < pictureOfScreen.size(); ++i) {
        const ScreenArea& s = screens[i];
        const std::int64_t left = std::max<std::int64_t>(s.x, 0);
        const std::int64_t top = std::max<std::int64_t>(s.y, 0);
        // The sum is made in 64 bits, so a large position plus a width cannot overflow before it
        // is cut to the root.
        const std::int64_t right = std::min<std::int64_t>(std::int64_t{s.x} + s.width, rootWidth);
        const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{s.y} + s.height, rootHeight);
        if (right <= left || bottom <= top) continue;
        // A screen 1920 wide at x = -100 gives a tile at x = 0, 1820 wide, starting at pictureX =
        // 100, so the picture is cropped and not shifted.
        tiles.push_back({static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                         static_cast<std::int32_t>(right - left), static_cast<std::int32_t>(bottom - top),
                         pictureOfScreen[i], static_cast<std::int32_t>(left - s.x),
                         static_cast<std::int32_t>(top - s.y)});
    }
    return tiles;
}

std::vector<ScreenArea> onMonitors(std::vector<ScreenArea> screens, const std::vector<ScreenArea>& monitors) {
    for (ScreenArea& screen : screens) {
        const auto monitor =
            std::find_if(monitors.begin(), monitors.end(), [&](const ScreenArea& m) { return m.name == screen.name; });
        // A screen with no monitor of its name keeps its own rectangle. For the others only
        // position and size change, and the pixel ratio stays.
        if (monitor == monitors.end()) continue;
        screen.x = monitor->x;
        screen.y = monitor->y;
        screen.width = monitor->width;
        screen.height = monitor->height;
    }
    return screens;
}

}  // namespace lumivane
