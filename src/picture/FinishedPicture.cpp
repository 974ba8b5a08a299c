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
    RasterSurface display(options.width, options.height, {}, PenStyle::InsideSolid, options.dpi, printer);
    RasterSurface source(options.width, options.height, {}, PenStyle::InsideSolid);
    // Without both surfaces the tile would be copied from nothing: no picture at all.
    if (!display.hasPixels() || !source.hasPixels()) return RasterSurface(0, 0);
    display.setThreads(options.threads);
    source.setThreads(options.threads);
    // The picture is drawn only when read: a file writer may then draw it
    // band by band, the tile's copies and the texts with the rest.
    display.setStrokesWait(true);
    source.setStrokesWait(true);
    WorkProgress* work = options.work;
    display.setWork(work);
    source.setWork(work);
    const TiledArea area{clampToInt16(display.scaleWidth()), clampToInt16(display.scaleHeight())};
    if (work) work->beginPart(0.0f, kTileDrawnShare);
    buildTiles(source, display, state, area, work);
    if (work && work->stopRequested()) return display;
    if (options.withBorders) drawBorders(display, state.design);
    if (options.withText) printTextItems(display, state.design);
    return display;
}

}  // namespace lumivane
