#pragma once
#include "raster/PixelImageView.h"

namespace lumivane {

// Whether writeBmp24 takes the picture: not empty, and a file below 4 GiB,
// the most a bitmap header can state.
bool canWriteBmp24(const PixelImageView& image);

// Writes the picture as a 24-bit Windows bitmap: bottom row first, three
// bytes a pixel (blue, green, red), rows padded to four bytes, the
// resolution in the header (72 dpi when it has none). Rows are converted a
// band at a time into one reused buffer. Returns false when the sink fails.
bool writeBmp24(const PixelImageView& image, const ByteSink& sink);

}  // namespace lumivane
