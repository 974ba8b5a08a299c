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

// The size read-out stands this many twips in from the picture's top-left corner.
inline constexpr int kReadoutOffsetTwips = 30;

// Where the window goes for a place in twips, before a screen takes it: the
// outer rectangle the place asks for, in pixels, and the least size that
// keeps room for the sizing border and the read-out (`readoutWidth` ×
// `readoutHeight` pixels at its widest) on either side of the read-out.
struct PictureWindowPlan {
    PixelRect wanted;
    int leastWidth = 0;
    int leastHeight = 0;
    friend bool operator==(const PictureWindowPlan&, const PictureWindowPlan&) = default;
};
PictureWindowPlan planPictureWindow(int left, int top, int width, int height, const TwipScale& scale,
                                    int readoutWidth, int readoutHeight);

// The place last given in twips, held to the design's range, and the
// rectangle in pixels that the window was put at for it.
struct GivenPicturePlace {
    PicturePlaceTwips twips;
    PixelRect put;
};
GivenPicturePlace givenPicturePlace(int left, int top, int width, int height, const PixelRect& put);

// The place a design stores for a window standing at `now`: the place last
// given while the window still stands where it was put for it (so a design
// saved again keeps its values), else where it stands.
PicturePlaceTwips placeToStore(const std::optional<GivenPicturePlace>& given, const PixelRect& now,
                               const TwipScale& scale);

}  // namespace lumivane
