#pragma once
#include <string>

#include "export/ExportPlan.h"
#include "model/AppState.h"
#include "raster/ParallelWork.h"
#include "raster/TextPrinter.h"
#include "render/WorkProgress.h"

namespace lumivane {

enum class ExportOutcome {
    Written,      // the file stands whole at the plan's path
    Stopped,      // the work was asked to stop: no file, an earlier one untouched
    OutOfMemory,  // the picture could not be held in memory: no file
    NotWritten,   // the file could not be written: reason says why
};

struct ExportResult {
    ExportOutcome outcome = ExportOutcome::Written;
    std::string reason;
};

// Makes the finished picture of `state`'s design at the plan's size and
// writes it to the plan's file, exactly as lumivane-render does
// (renderPicture, then writePictureFile; the plan's dpi as its --dpi), on
// `threads` threads. The state is
// a copy of its own: the design and working values it came from stay as
// they are. Safe to run off the window thread; `work` watches it from there
// and may stop it between pieces.
ExportResult writeExportedPicture(AppState state, const ExportPlan& plan, const TextPrinter* printer,
                                  WorkProgress& work, unsigned threads = hardwareThreads());

}  // namespace lumivane
