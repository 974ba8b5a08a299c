#pragma once
#include <functional>

#include "export/PictureExport.h"
#include "model/AppState.h"
#include "platform/widgets/WatchedWork.h"

namespace lumivane {

// The progress of an export that takes a while (frmExportProgress): how
// much is done, and a Cancel button that stops the work. It stays until the
// work has stopped.
using ExportProgress = WorkProgressWindow;

struct ExportRunOptions {
    // The progress appears once the work has taken this long.
    int progressAfterMs = 500;
    unsigned threads = hardwareThreads();
    // Told when the progress appears: tests press its Cancel button here.
    std::function<void(ExportProgress&)> progressShown;
};

// Exports the picture of a copy of `state` by the plan (writeExportedPicture)
// on another thread, so the windows keep painting. Until the progress appears
// the user's input waits; from then on the progress blocks the program's
// other windows. Returns once the work has ended, written or not; a program
// that ends meanwhile stops it.
ExportResult runExport(QWidget* parent, const AppState& state, const ExportPlan& plan,
                       const ExportRunOptions& options = {});

}  // namespace lumivane
