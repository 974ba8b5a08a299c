#pragma once
#include <cstdint>

#include "raster/PictureBands.h"
#include "raster/PixelImageView.h"
#include "render/WorkProgress.h"

namespace lumivane {

struct PngOptions {
    // Threads that compress bands of rows; the bytes written are the same
    // for any count.
    unsigned threads = 1;
    // Work watching the compression from another thread, or none: it hears
    // how many bands are done, and once it asks to stop no band is begun.
    WorkProgress* work = nullptr;
};

// Writes the picture as an 8-bit RGB PNG (no alpha, not interlaced, rows
// unfiltered), its resolution in a pHYs chunk when it has one. Rows are compressed a band at a time straight from the
// pixels; every band is a flushed part of the one compressed stream, so
// bands may be compressed at once on several threads. Returns false when the picture is
// empty or larger than a PNG can hold, memory ran out, the work asked to
// stop, or the sink took less than it was given.
bool writePng(const PixelImageView& picture, const ByteSink& sink, const PngOptions& options = {});
// The same from bands of rows, each drawn and compressed on one thread.
bool writePngBands(const PictureBands& picture, const ByteSink& sink, const PngOptions& options = {});

}  // namespace lumivane
