#pragma once
#include <cstdint>

#include "raster/ByteSink.h"
#include "raster/PixelView.h"

namespace lumivane {

struct PngOptions {
    // The resolution stated in the file's pHYs chunk; 0 or less on either
    // axis leaves the chunk out.
    std::int32_t dotsPerMeterX = 0;
    std::int32_t dotsPerMeterY = 0;
    // Threads that compress bands of rows; the bytes written are the same
    // for any count.
    unsigned threads = 1;
};

// Writes the picture as an 8-bit RGB PNG (no alpha, not interlaced, rows
// unfiltered). Rows are compressed a band at a time straight from the
// pixels; every band is a flushed part of the one compressed stream, so
// bands may be compressed at once on several threads. Returns false when the picture is
// empty or larger than a PNG can hold, or the sink took less than it was given.
bool writePng(const PixelView& picture, ByteSink& sink, const PngOptions& options = {});

}  // namespace lumivane
