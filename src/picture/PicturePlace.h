#pragma once
#include <cstdint>
#include <optional>

#include "model/Design.h"
#include "model/TwipScale.h"
#include "model/WorkingValues.h"

namespace lumivane {

// The picture window's outer place and size on the screen in twips, as a
// design stores it.
struct PicturePlaceTwips {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    friend bool operator==(const PicturePlaceTwips&, const PicturePlaceTwips&) = default;
};

// The largest side a design can store for the picture window, in twips.
inline constexpr int kMaxPictureTwips = 32767;

// The window's outer rectangle in pixels as whole twips, each value held to
// the 16-bit range of the design's fields.
PicturePlaceTwips pictureRectFromPixels(long long left, long long top, long long width, long long height,
                                        int twipsPerPixelX, int twipsPerPixelY);

struct WindowSizeTwips {
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowSizeTwips&, const WindowSizeTwips&) = default;
};

// The outer size the window needs so that every tile is at least
// minTileSize pixels with 12 pixels of frame beside them:
// (minTileSize × repeat + 12) × twips per pixel along each side. A side
// only grows, never shrinks, and grows at most to what a design can store;
// nothing when neither side has to grow. Any 16-bit repeat count is safe.
std::optional<WindowSizeTwips> enlargedForTiles(WindowSizeTwips current, const Design& design, const WorkingValues& working);

// Pixels of sizing border the picture window keeps on each side of the picture.
inline constexpr int kPictureSizingBorder = 4;

struct PictureSizePixels {
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureSizePixels&, const PictureSizePixels&) = default;
};

// The window's outer size in pixels for a size in twips: any size a design
// holds, with room kept for the sizing border and one pixel of picture.
PictureSizePixels pictureOuterPixels(int widthTwips, int heightTwips, const TwipScale& scale);
// The outer size grown as enlargedForTiles asks, never smaller than `outer`.
PictureSizePixels outerGrownForTiles(PictureSizePixels outer, const Design& design, const WorkingValues& working);
// The picture inside the sizing border of a window of this outer size.
PictureSizePixels pictureInnerPixels(PictureSizePixels outer);
// The picture a design makes in its window, which Save and Copy give: the
// stored outer size, grown for the tiles, less the sizing border.
PictureSizePixels designPicturePixels(const Design& design, const WorkingValues& working);

}  // namespace lumivane
