#include "picture/PicturePlace.h"

#include <algorithm>

#include "model/Numeric.h"

namespace lumivane {
namespace {

// The side a repeat count asks for, in twips, formed in 64 bits and held to
// what the design can store.
long long neededSide(std::int16_t minTile, std::int16_t repeat, std::int16_t twipsPerPixel) {
    const long long need = (static_cast<long long>(minTile) * repeat + 12) * twipsPerPixel;
    return std::min<long long>(need, kMaxPictureTwips);
}

}  // namespace

PicturePlaceTwips pictureRectFromPixels(long long left, long long top, long long width, long long height,
                                        int twipsPerPixelX, int twipsPerPixelY) {
    return {clampToInt16(left * twipsPerPixelX), clampToInt16(top * twipsPerPixelY),
            clampToInt16(width * twipsPerPixelX), clampToInt16(height * twipsPerPixelY)};
}

std::optional<WindowSizeTwips> enlargedForTiles(WindowSizeTwips current, const Design& design, const WorkingValues& working) {
    const long long needW = neededSide(working.minTileSize, design.repeatX, working.twipsPerPixelX);
    const long long needH = neededSide(working.minTileSize, design.repeatY, working.twipsPerPixelY);
    WindowSizeTwips size = current;
    if (needW > current.width) size.width = static_cast<int>(needW);
    if (needH > current.height) size.height = static_cast<int>(needH);
    if (size == current) return std::nullopt;
    return size;
}

}  // namespace lumivane
