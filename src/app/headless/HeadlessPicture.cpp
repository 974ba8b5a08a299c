#include "app/headless/HeadlessPicture.h"

#include <vector>

#include "document/Borders.h"
#include "document/TextPrinting.h"
#include "model/Numeric.h"
#include "platform/QImageSurface.h"
#include "render/TiledPicture.h"

namespace lumivane {
namespace {

// A lone copy of the whole source onto the whole display, as one tile makes.
bool coversBoth(const std::vector<TileCopy>& copies, const QImageSurface& from, const QImageSurface& to) {
    if (copies.size() != 1) return false;
    const TileCopy& c = copies.front();
    return c.sourceX == 0 && c.sourceY == 0 && c.destX == 0 && c.destY == 0 && c.width == to.scaleWidth() &&
           c.height == to.scaleHeight() && from.scaleWidth() == to.scaleWidth() &&
           from.scaleHeight() == to.scaleHeight();
}

}  // namespace

QImage renderPicture(AppState& state, const PictureOptions& options) {
    QImageSurface picShow(options.width, options.height, {}, PenStyle::InsideSolid);
    QImageSurface picSrc(options.width, options.height, {}, PenStyle::InsideSolid);
    picShow.setThreads(options.threads);
    picSrc.setThreads(options.threads);
    state.working.pictureScaleWidth = clampToInt16(picShow.scaleWidth());
    state.working.pictureScaleHeight = clampToInt16(picShow.scaleHeight());

    picSrc.clear();
    DrawContext source{picSrc, state.design, state.working};
    // The copies come after all drawing, so they may wait until the tile is done.
    std::vector<TileCopy> copies;
    renderTiles(source, picShow, [&](const TileCopy& c) { copies.push_back(c); });
    // The source is not used again: a copy of all of it may simply take its pixels.
    if (!coversBoth(copies, picSrc, picShow) || !picShow.swapPixels(picSrc)) picShow.copyBlocksFrom(picSrc, copies);
    if (options.withBorders) drawBorders(picShow, state.design);
    if (options.withText) printTextItems(picShow, state.design);
    return picShow.image();
}

}  // namespace lumivane
