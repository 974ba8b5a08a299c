#pragma once
#include <QIODevice>
#include <QImage>

namespace lumivane {

// Whether writeBmp24 takes the image: a non-empty RGB32 image whose file
// stays below 4 GiB, the most a bitmap header can state.
bool canWriteBmp24(const QImage& image);

// Writes an RGB32 image as a 24-bit Windows bitmap: bottom row first, three
// bytes a pixel (blue, green, red), rows padded to four bytes, the image's
// resolution in the header. The bytes are those Qt's own writer makes; this
// one converts a band of rows at a time into one reused buffer instead of a
// row at a time. Returns false when the device takes less than it is given.
bool writeBmp24(const QImage& image, QIODevice& device);

}  // namespace lumivane
