#pragma once
#include <cstdint>

#include "model/AppState.h"
#include "raster/ParallelWork.h"
#include "raster/RasterSurface.h"

namespace lumivane {

struct PictureOptions {
    std::int32_t width = startupPictureWidth;  // pixels of the display surface
    std::int32_t height = startupPictureHeight;
    bool withBorders = true;
    bool withText = true;
    // Threads that fill and copy bands of rows; the picture is the same for any count.
    unsigned threads = hardwareThreads();
    // Dots per inch the texts are printed at, and the picture's resolution.
    int dpi = 96;
};

// Whether the picture prints any text: only then is a text printer needed.
bool printsText(const Design& design, const PictureOptions& options);

// The finished picture as the picture window holds it after "Show on Main
// Screen" and an export's text printing: the source surface cleared to
// black, the tiled pattern on the display surface (black, inside-solid pen),
// the borders, then the texts through `printer` (none printed without one).
// Writes pictureScaleWidth and pictureScaleHeight.
RasterSurface renderPicture(AppState& state, const PictureOptions& options, const TextPrinter* printer);

}  // namespace lumivane
