#pragma once
#include <cstdint>

#include "model/AppState.h"
#include "raster/ParallelWork.h"
#include "raster/RasterSurface.h"

namespace lumivane {

// The largest side of a picture made whole in memory, by lumivane-render and
// by Export Picture alike: two surfaces of 16384 × 16384 pixels take 2 GiB.
inline constexpr std::int32_t maxPictureSide = 16384;

struct PictureOptions {
    std::int32_t width = startupPictureWidth;  // pixels of the display surface
    std::int32_t height = startupPictureHeight;
    bool withBorders = true;
    bool withText = true;
    // Threads that fill and copy bands of rows; the picture is the same for any count.
    unsigned threads = hardwareThreads();
};

// Whether the picture prints any text: only then is a text printer needed.
bool printsText(const Design& design, const PictureOptions& options);

// The finished picture as the picture window holds it after "Show on Main
// Screen" and an export's text printing: the source surface cleared to
// black, the tiled pattern on the display surface (black, inside-solid pen),
// the borders, then the texts through `printer` (none printed without one).
// Writes pictureScaleWidth and pictureScaleHeight. A picture too large for
// memory (either surface without pixels) comes back without pixels.
RasterSurface renderPicture(AppState& state, const PictureOptions& options, const TextPrinter* printer);

}  // namespace lumivane
