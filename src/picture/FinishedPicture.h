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
    // Dots per inch the texts are printed at, and the picture's resolution.
    int dpi = 96;
    // Work watching from another thread, or none: the drawing reports to it
    // and stops early when it asks.
    WorkProgress* work = nullptr;
};

// The shares of a watched picture's work that its drawing takes: the tile
// with its strokes laid down, then the strokes drawn into the pixels (at
// once on one thread, waiting for the second part on several). The file's
// writing takes the rest: at 16384 × 16384 pixels about as long as the
// drawing for a bitmap, several times as long for a PNG.
inline constexpr float kTileDrawnShare = 0.1f;
inline constexpr float kPictureDrawnShare = 0.35f;

// Whether the picture prints any text: only then is a text printer needed.
bool printsText(const Design& design, const PictureOptions& options);

// The finished picture as the picture window holds it after "Show on Main
// Screen" and an export's text printing: the source surface cleared to
// black, the tiled pattern on the display surface (black, inside-solid pen),
// the borders, then the texts through `printer` (none printed without one).
// The tiles share out the whole picture. A picture too large for memory
// (either surface without pixels) comes back without pixels; one whose work
// asked to stop comes back unfinished.
RasterSurface renderPicture(const AppState& state, const PictureOptions& options, const TextPrinter* printer);

}  // namespace lumivane
