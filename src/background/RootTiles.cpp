/*
 * Works out which part of each picture lands where on the X root window. Screens can first be
 * moved onto the server's monitor rectangles by onMonitors, then rootTiles clips them to the root,
 * and withinPictures trims the tiles to the pixels their pictures have. The coverage and overlap
 * tests tell a painter whether black must go underneath and whether order matters, while
 * tileRowsOf maps a band of picture rows to a tile. Sums of position and size are made in 64 bits,
 * so they cannot overflow.
 */
#include "background/RootTiles.h"

#include <algorithm>
#include <set>

namespace lumivane {

std::vector<RootTile> rootTiles(const std::vector<ScreenArea>& screens, const std::vector<std::size_t>& pictureOfScreen,
                                std::int32_t rootWidth, std::int32_t rootHeight) {
    std::vector<RootTile> tiles;
    // Stops at the shorter list, so a screen with no picture assigned gets no tile.
    for (std::size_t i = 0; i < screens.size() && i < pictureOfScreen.size(); ++i) {
        const ScreenArea& s = screens[i];
        const std::int64_t left = std::max<std::int64_t>(s.x, 0);
        const std::int64_t top = std::max<std::int64_t>(s.y, 0);
        const std::int64_t right = std::min<std::int64_t>(std::int64_t{s.x} + s.width, rootWidth);
        const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{s.y} + s.height, rootHeight);
        if (right <= left || bottom <= top) continue;
        // What is cut off at the left or top becomes the offset into the picture. A screen at x =
        // -100, 1920 wide, on a root 1920 wide gives x 0, width 1820 and pictureX 100.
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
        // A screen whose name matches no monitor keeps its own rectangle; a match replaces only
        // place and size, not ratio or primary.
        if (monitor == monitors.end()) continue;
        screen.x = monitor->x;
        screen.y = monitor->y;
        screen.width = monitor->width;
        screen.height = monitor->height;
    }
    return screens;
}

std::vector<RootTile> withinPictures(std::vector<RootTile> tiles, const std::vector<PictureSizePixels>& pictureSizes) {
    std::vector<RootTile> held;
    for (RootTile& tile : tiles) {
        if (tile.picture >= pictureSizes.size()) continue;
        const PictureSizePixels& size = pictureSizes[tile.picture];
        // A 1920-wide tile on a picture of 1919 pixels shrinks to 1919. An offset past the
        // picture's edge gives zero or less, and the tile is dropped below.
        tile.width = std::min(tile.width, size.width - tile.pictureX);
        tile.height = std::min(tile.height, size.height - tile.pictureY);
        if (tile.width > 0 && tile.height > 0) held.push_back(tile);
    }
    return held;
}

// Two 1920 × 1080 tiles side by side on a 3840 × 1080 root give the edges 0, 1920, 3840 and 0,
// 1080, so just two cells are tested instead of every pixel.
bool coverRoot(const std::vector<RootTile>& tiles, std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0) return true;
    // The tiles' edges cut the root into cells, each wholly inside a tile or wholly outside all of them.
    std::set<std::int64_t> xs{0, width};
    std::set<std::int64_t> ys{0, height};
    for (const RootTile& t : tiles) {
        // Clamping keeps edges beyond the root from adding cells outside it.
        xs.insert({std::clamp<std::int64_t>(t.x, 0, width), std::clamp<std::int64_t>(std::int64_t{t.x} + t.width, 0, width)});
        ys.insert({std::clamp<std::int64_t>(t.y, 0, height),
                   std::clamp<std::int64_t>(std::int64_t{t.y} + t.height, 0, height)});
    }
    for (auto y = ys.begin(); std::next(y) != ys.end(); ++y) {
        for (auto x = xs.begin(); std::next(x) != xs.end(); ++x) {
            const bool inside = std::any_of(tiles.begin(), tiles.end(), [&](const RootTile& t) {
                return t.x <= *x && *std::next(x) <= std::int64_t{t.x} + t.width && t.y <= *y &&
                       *std::next(y) <= std::int64_t{t.y} + t.height;
            });
            if (!inside) return false;
        }
    }
    return true;
}

bool anyOverlap(const std::vector<RootTile>& tiles) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        for (std::size_t j = i + 1; j < tiles.size(); ++j) {
            const RootTile& a = tiles[i];
            const RootTile& b = tiles[j];
            // The comparisons are strict, so tiles that merely touch, one ending at 1920 and the
            // next starting there, do not overlap.
            if (std::int64_t{a.x} < std::int64_t{b.x} + b.width && std::int64_t{b.x} < std::int64_t{a.x} + a.width &&
                std::int64_t{a.y} < std::int64_t{b.y} + b.height && std::int64_t{b.y} < std::int64_t{a.y} + a.height)
                return true;
        }
    }
    return false;
}

// Rows are counted in the picture, not the root. For top 0, count 256 and a tile with pictureY 100
// and height 1000, the result is first 100, count 156.
std::optional<TileRows> tileRowsOf(const RootTile& tile, std::int32_t top, std::int32_t count) {
    const std::int64_t first = std::max<std::int64_t>(top, tile.pictureY);
    const std::int64_t end =
        std::min<std::int64_t>(std::int64_t{top} + count, std::int64_t{tile.pictureY} + tile.height);
    if (end <= first) return std::nullopt;
    return TileRows{static_cast<std::int32_t>(first), static_cast<std::int32_t>(end - first)};
}

}  // namespace lumivane
