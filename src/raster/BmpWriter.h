#pragma once
#include "raster/PictureBands.h"
#include "raster/PixelImageView.h"

namespace lumivane {

// Whether writeBmp24 takes the picture: not empty, and a file below 4 GiB,
// the most a bitmap header can state.
bool canWriteBmp24(const PixelImageView& image);
bool canWriteBmp24(const PictureBands& image);

// Writes the picture as a 24-bit Windows bitmap: bottom row first, three
// bytes a pixel (blue, green, red), rows padded to four bytes, the
// resolution in the header (72 dpi when it has none). Rows are converted a
// band at a time into reused buffers. Returns false when the sink fails.
bool writeBmp24(const PixelImageView& image, const ByteSink& sink);
// The same from bands of rows, each packed on one of up to `threads`
// threads and written as soon as the bands before it are: the bytes are the
// same for any count.
bool writeBmp24Bands(const PictureBands& image, const ByteSink& sink, unsigned threads);

}  // namespace lumivane
