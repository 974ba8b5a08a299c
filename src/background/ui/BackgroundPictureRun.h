#pragma once
#include <vector>

#include "background/BackgroundPictures.h"
#include "background/PicturesWork.h"
#include "export/PictureExport.h"
#include "model/AppState.h"
#include "raster/ParallelWork.h"

namespace lumivane {

// Makes and writes a setting's pictures from a copy of `state`, as Export
// Picture makes its file (writeExportedPicture: the renderer's picture,
// whole or not at all), one after another, each on a thread of its own so
// its texts print as lumivane-render prints them. Stops at the first that
// is not written, or when the work is asked to stop. `seen`, when given,
// is shown each picture's rows as they are drawn for its file. A job marked
// `dark` is made of `dark` when given.
ExportResult makeBackgroundPictures(const AppState& state, const std::vector<PictureJob>& jobs, PicturesWork& work,
                                    unsigned threads = hardwareThreads(), const PictureRowsSeen& seen = {},
                                    const AppState* dark = nullptr);

}  // namespace lumivane
