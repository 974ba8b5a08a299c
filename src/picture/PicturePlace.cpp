/*
 * Converts the picture window's place and size between the twips a design stores and the pixels a
 * screen uses. A stored size becomes an outer pixel size, is grown until the tiles fit, and then
 * loses the sizing border to give the picture itself. For a window on screen, the place given in
 * twips is kept with the rectangle it led to, so that storing it later can return the original
 * values.
 */
#include "picture/PicturePlace.h"

#include <algorithm>

#include "model/Numeric.h"

namespace lumivane {
namespace {

// The side a repeat count asks for, in twips, formed in 64 bits and held to
// what the design can store.
long long neededSide(std::int16_t minTile, std::int16_t repeat, std::int16_t twipsPerPixel) {
    // The cast on the first factor makes the whole product 64-bit. With tiles of 12 pixels, 10
    // repeats and 15 twips per pixel, it is (120 + 12) × 15 = 1980.
    const long long need = (static_cast<long long>(minTile) * repeat + 12) * twipsPerPixel;
    return std::min<long long>(need, kMaxPictureTwips);
}

}  // namespace

PicturePlaceTwips pictureRectFromPixels(long long left, long long top, long long width, long long height,
                                        int twipsPerPixelX, int twipsPerPixelY) {
    // Saturating matters for large windows: 3000 pixels at 15 are 45000 twips, stored as 32767.
    return {clampToInt16(left * twipsPerPixelX), clampToInt16(top * twipsPerPixelY),
            clampToInt16(width * twipsPerPixelX), clampToInt16(height * twipsPerPixelY)};
}

std::optional<WindowSizeTwips> enlargedForTiles(WindowSizeTwips current, const Design& design, const WorkingValues& working) {
    const long long needW = neededSide(working.minTileSize, design.repeatX, working.twipsPerPixelX);
    const long long needH = neededSide(working.minTileSize, design.repeatY, working.twipsPerPixelY);
    WindowSizeTwips size = current;
    // The cap in neededSide keeps the value within int. A current side already beyond the cap is
    // left as it is.
    if (needW > current.width) size.width = static_cast<int>(needW);
    if (needH > current.height) size.height = static_cast<int>(needH);
    if (size == current) return std::nullopt;
    return size;
}

PictureSizePixels pictureOuterPixels(int widthTwips, int heightTwips, const TwipScale& scale) {
    // Two borders of 4 and one pixel of picture make 9, applied to zero and negative sizes as
    // well.
    const int least = 2 * kPictureSizingBorder + 1;
    return {std::max(scale.toPixelsX(widthTwips), least), std::max(scale.toPixelsY(heightTwips), least)};
}

PictureSizePixels outerGrownForTiles(PictureSizePixels outer, const Design& design, const WorkingValues& working) {
    const TwipScale scale = TwipScale::of(working);
    // The pixels are turned back into twips because enlargedForTiles compares in twips.
    const auto grown = enlargedForTiles({outer.width * scale.perPixelX(), outer.height * scale.perPixelY()}, design,
                                        working);
    if (!grown) return outer;
    // Growth is rounded back to pixels, so a side capped at 32767 twips becomes 2184 pixels at 15.
    // The maximum keeps the promise that neither side shrinks.
    return {std::max(scale.toPixelsX(grown->width), outer.width), std::max(scale.toPixelsY(grown->height), outer.height)};
}

PictureSizePixels pictureInnerPixels(PictureSizePixels outer) {
    // Holds for any outer size, not just those from pictureOuterPixels: an outer side of 5 gives
    // 1, not -3.
    return {std::max(outer.width - 2 * kPictureSizingBorder, 1), std::max(outer.height - 2 * kPictureSizingBorder, 1)};
}

PictureSizePixels designPicturePixels(const Design& design, const WorkingValues& working) {
    const PictureSizePixels stored =
        pictureOuterPixels(design.pictureWidth, design.pictureHeight, TwipScale::of(working));
    // Growing must come before the border is taken off, since the tile need is an outer size. A
    // stored width of 1500 twips at 15 is 100 pixels; a need of 1980 twips raises it to 132,
    // leaving a picture 124 wide.
    return pictureInnerPixels(outerGrownForTiles(stored, design, working));
}

PictureWindowPlan planPictureWindow(int left, int top, int width, int height, const TwipScale& scale,
                                    int readoutWidth, int readoutHeight) {
    const PictureSizePixels outer = pictureOuterPixels(width, height, scale);
    // The read-out's offset is counted on both sides: 30 twips at 15 are 2 pixels, so a read-out
    // 60 wide needs 2 × (4 + 2) + 60 = 72.
    return {{scale.toPixelsX(left), scale.toPixelsY(top), outer.width, outer.height},
            2 * (kPictureSizingBorder + scale.toPixelsX(kReadoutOffsetTwips)) + readoutWidth,
            2 * (kPictureSizingBorder + scale.toPixelsY(kReadoutOffsetTwips)) + readoutHeight};
}

GivenPicturePlace givenPicturePlace(int left, int top, int width, int height, const PixelRect& put) {
    // Only the twips are held to range; the rectangle stays exact because placeToStore compares it
    // with the window's.
    return {{clampToInt16(left), clampToInt16(top), clampToInt16(width), clampToInt16(height)}, put};
}

PicturePlaceTwips placeToStore(const std::optional<GivenPicturePlace>& given, const PixelRect& now,
                               const TwipScale& scale) {
    // Converting back would shift the values: 1000 twips at 15 round to 67 pixels, which return as
    // 1005. A change of one pixel in any side or position ends the match, and all four values are
    // then taken from the window.
    if (given && given->put == now) return given->twips;
    return pictureRectFromPixels(now.left, now.top, now.width, now.height, scale.perPixelX(), scale.perPixelY());
}

}  // namespace lumivane
