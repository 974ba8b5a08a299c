#pragma once
#include <cstdint>

#include "model/AppState.h"
#include "raster/ParallelWork.h"
#include "raster/RasterSurface.h"

namespace lumivane {

// The largest side of a picture, by lumivane-render and by Export Picture
// alike: its two surfaces of 16384 × 16384 pixels take 2 GiB of address
// space, though a picture only written to a file touches little of it.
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

// The share of a watched picture's work that laying down its strokes takes
// (the tile's, the copies', the borders' and the texts'). The file's writing
// takes the rest, as it draws the strokes band by band.
inline constexpr float kTileDrawnShare = 0.1f;

// Whether the picture prints any text: only then is a text printer needed.
bool printsText(const Design& design, const PictureOptions& options);

// The finished picture as the picture window holds it after "Show on Main
// Screen" and an export's text printing: the source surface cleared to
// black, the tiled pattern on the display surface (black, inside-solid pen),
// the borders, then the texts through `printer` (none printed without one).
// The tiles share out the whole picture. Nothing is drawn yet: the surface
// draws it when its pixels are read, or band by band through bands(), each
// band of rows with the source rows its copies show and the texts that
// cross it, so a file is written without the picture ever standing whole in
// memory. A picture too large for memory
// (either surface without pixels) comes back without pixels; one whose work
// asked to stop comes back unfinished.
RasterSurface renderPicture(const AppState& state, const PictureOptions& options, const TextPrinter* printer);

}  // namespace lumivane
