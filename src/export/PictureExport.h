#pragma once
#include <string>

#include "export/ExportPlan.h"
#include "model/AppState.h"
#include "model/Result.h"
#include "raster/ParallelWork.h"
#include "raster/PictureBands.h"
#include "raster/TextPrinter.h"
#include "render/WorkProgress.h"

namespace lumivane {

// Why a picture was not made. No file stands at the path then; a file that
// stood there before is as it was.
struct ExportFailure {
    enum Kind {
        Stopped,      // the work was asked to stop
        OutOfMemory,  // the picture could not be held in memory
        NotWritten,   // the file could not be written
    };
    Kind kind = NotWritten;
    std::string path;
    std::string reason;  // for the user; empty when stopped
    friend bool operator==(const ExportFailure&, const ExportFailure&) = default;
};

// The picture (or all of a setting's pictures) written whole, or the first
// that was not.
using ExportResult = Result<void, ExportFailure>;

// The message that tells the user about a picture that was not made: which
// file and why. Empty after a stop, which the user asked for.
std::string exportFailureMessage(const ExportFailure& failure);

// Makes the finished picture of `state`'s design at the plan's size and
// writes it to the plan's file, exactly as lumivane-render does
// (renderPicture, then writePictureFile; the plan's dpi as its --dpi), on
// `threads` threads. The state is
// a copy of its own: the design and working values it came from stay as
// they are. Safe to run off the window thread; `work` watches it from there
// and may stop it between pieces. `seen`, when given, is shown the
// picture's rows as they are drawn for the file (seenAsDrawn).
ExportResult writeExportedPicture(AppState state, const ExportPlan& plan, const TextPrinter* printer,
                                  WorkProgress& work, unsigned threads = hardwareThreads(),
                                  const RowsSeen& seen = {});

}  // namespace lumivane
