#include "export/PictureExport.h"

#include <exception>
#include <new>

#include "picture/FinishedPicture.h"
#include "picture/PictureFile.h"

namespace lumivane {

ExportResult writeExportedPicture(AppState state, const ExportPlan& plan, const TextPrinter* printer,
                                  WorkProgress& work, unsigned threads) {
    try {
        PictureOptions options;
        options.width = plan.size.width;
        options.height = plan.size.height;
        options.threads = threads;
        options.dpi = plan.dpi;
        options.work = &work;
        const RasterSurface picture = renderPicture(state, options, printer);
        if (work.stopRequested()) return {ExportOutcome::Stopped, {}};
        if (!picture.hasPixels()) return {ExportOutcome::OutOfMemory, {}};
        // The picture is drawn band by band as its file is written.
        work.beginPart(kTileDrawnShare, 1.0f);
        if (auto why = writePictureFile(picture.bands(), plan.target.path, plan.target.format, threads, &work)) {
            if (work.stopRequested()) return {ExportOutcome::Stopped, {}};
            return {ExportOutcome::NotWritten, std::move(*why)};
        }
        work.report(1.0f);
        return {ExportOutcome::Written, {}};
    } catch (const std::bad_alloc&) {
        return {ExportOutcome::OutOfMemory, {}};
    } catch (const std::exception& e) {
        // Off the window thread nothing else would catch it: the program would end.
        return {ExportOutcome::NotWritten, e.what()};
    }
}

}  // namespace lumivane
