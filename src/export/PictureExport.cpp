/*
 * Turns an export plan into a picture file: renderPicture makes the surface, then its bands are
 * drawn and written by writePictureFile. One WorkProgress runs through both steps, carrying
 * progress out and the wish to stop in. Every way of failing, exceptions included, comes back as
 * an ExportFailure, which exportFailureMessage turns into the user's text.
 */
#include "export/PictureExport.h"

#include <exception>
#include <new>

#include "picture/FinishedPicture.h"
#include "picture/PictureFile.h"

namespace lumivane {

std::string exportFailureMessage(const ExportFailure& failure) {
    if (failure.kind == ExportFailure::Stopped) return {};
    return "The picture could not be written:\n" + failure.path + "\n\n" + failure.reason;
}

ExportResult writeExportedPicture(AppState state, const ExportPlan& plan, const TextPrinter* printer,
                                  WorkProgress& work, unsigned threads, const RowsSeen& seen) {
    // Each failure carries the plan's path, so the message can name the file wherever the work
    // ended.
    const auto failed = [&](ExportFailure::Kind kind, std::string reason = {}) {
        return ExportFailure{kind, plan.target.path, std::move(reason)};
    };
    const auto outOfMemory = [&] {
        return failed(ExportFailure::OutOfMemory, "A picture of " + std::to_string(plan.size.width) + " x " +
                                                      std::to_string(plan.size.height) +
                                                      " pixels does not fit in the memory that is free.");
    };
    try {
        PictureOptions options;
        options.width = plan.size.width;
        options.height = plan.size.height;
        options.threads = threads;
        options.dpi = plan.dpi;
        options.work = &work;
        const RasterSurface picture = renderPicture(state, options, printer);
        // Asked before hasPixels(), so that a stopped render is told as a stop even if its surface
        // holds no pixels, and not as a lack of memory.
        if (work.stopRequested()) return failed(ExportFailure::Stopped);
        if (!picture.hasPixels()) return outOfMemory();
        // The picture is drawn band by band as its file is written.
        work.beginPart(kTileDrawnShare, 1.0f);
        const Status written =
            writePictureFile(seenAsDrawn(picture.bands(), seen), plan.target.path, plan.target.format, threads, &work);
        if (!written) {
            // A failed write after a stop request counts as the stop, whose message is empty, so
            // the user sees no error for it.
            if (work.stopRequested()) return failed(ExportFailure::Stopped);
            return failed(ExportFailure::NotWritten, written.failure().reason);
        }
        work.report(1.0f);
        return {};
    } catch (const std::bad_alloc&) {
        // This handler must stay ahead of the next one: bad_alloc is a std::exception too and
        // would be reported there as NotWritten.
        return outOfMemory();
    } catch (const std::exception& e) {
        // Off the window thread nothing else would catch it: the program would end.
        return failed(ExportFailure::NotWritten, e.what());
    }
}

}  // namespace lumivane
