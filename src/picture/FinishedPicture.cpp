#include "picture/FinishedPicture.h"

#include <algorithm>

#include "picture/Borders.h"
#include "picture/TextPrinting.h"
#include "picture/TileBuild.h"
#include "model/Numeric.h"

namespace lumivane {

bool printsText(const Design& design, const PictureOptions& options) {
    return options.withText &&
           std::any_of(design.textItems.begin(), design.textItems.end(), [](const TextItem& t) { return !t.text.empty(); });
}

RasterSurface renderPicture(AppState& state, const PictureOptions& options, const TextPrinter* printer) {
    RasterSurface picShow(options.width, options.height, {}, PenStyle::InsideSolid, 96, printer);
    RasterSurface picSrc(options.width, options.height, {}, PenStyle::InsideSolid);
    picShow.setThreads(options.threads);
    picSrc.setThreads(options.threads);
    // A picture with no text is drawn only when read: a file writer may then
    // draw it band by band.
    picShow.setStrokesWait(true);
    picSrc.setStrokesWait(true);
    state.working.pictureScaleWidth = clampToInt16(picShow.scaleWidth());
    state.working.pictureScaleHeight = clampToInt16(picShow.scaleHeight());
    buildTiles(picSrc, picShow, state);
    if (options.withBorders) drawBorders(picShow, state.design);
    if (options.withText) printTextItems(picShow, state.design);
    return picShow;
}

}  // namespace lumivane
