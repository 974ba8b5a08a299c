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

RasterSurface renderPicture(const AppState& state, const PictureOptions& options, const TextPrinter* printer) {
    RasterSurface picShow(options.width, options.height, {}, PenStyle::InsideSolid, options.dpi, printer);
    RasterSurface picSrc(options.width, options.height, {}, PenStyle::InsideSolid);
    // Without both surfaces the tile would be copied from nothing: no picture at all.
    if (!picShow.hasPixels() || !picSrc.hasPixels()) return RasterSurface(0, 0);
    picShow.setThreads(options.threads);
    picSrc.setThreads(options.threads);
    // A picture with no text is drawn only when read: a file writer may then
    // draw it band by band.
    picShow.setStrokesWait(true);
    picSrc.setStrokesWait(true);
    WorkProgress* work = options.work;
    picShow.setWork(work);
    picSrc.setWork(work);
    const TiledArea area{clampToInt16(picShow.scaleWidth()), clampToInt16(picShow.scaleHeight())};
    if (work) work->beginPart(0.0f, kTileDrawnShare);
    buildTiles(picSrc, picShow, state, area, work);
    if (work && work->stopRequested()) return picShow;
    if (options.withBorders) drawBorders(picShow, state.design);
    if (work && printsText(state.design, options)) {
        // Texts print onto the finished pixels: the strokes waiting for them
        // are drawn here, where the work watches them. Without texts they
        // wait for the file writer, which draws them band by band.
        work->beginPart(kTileDrawnShare, kPictureDrawnShare);
        picShow.pixels();
        if (work->stopRequested()) return picShow;
    }
    if (options.withText) printTextItems(picShow, state.design);
    return picShow;
}

}  // namespace lumivane
