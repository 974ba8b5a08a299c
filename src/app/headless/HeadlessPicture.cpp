/*
 * Renders a design without a window: two surfaces of equal size go through buildTiles, then
 * picShow gets its borders and texts and gives the image.
 */
#include "app/headless/HeadlessPicture.h"

#include "document/Borders.h"
#include "document/TextPrinting.h"
#include "model/Numeric.h"
#include "platform/QImageSurface.h"
#include "platform/TileBuild.h"

namespace lumivane {

QImage renderPicture(AppState& state, const PictureOptions& options) {
    QImageSurface picShow(options.width, options.height, {}, PenStyle::InsideSolid);
    QImageSurface picSrc(options.width, options.height, {}, PenStyle::InsideSolid);
    picShow.setThreads(options.threads);
    picSrc.setThreads(options.threads);
    // Set in the caller's state before buildTiles, which is handed that state.
    state.working.pictureScaleWidth = clampToInt16(picShow.scaleWidth());
    state.working.pictureScaleHeight = clampToInt16(picShow.scaleHeight());
    buildTiles(picSrc, picShow, state);
    if (options.withBorders) drawBorders(picShow, state.design);
    // Printed last, so texts lie over borders where they meet.
    if (options.withText) printTextItems(picShow, state.design);
    return picShow.image();
}

}  // namespace lumivane
