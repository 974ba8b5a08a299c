#pragma once
#include <cstdint>

#include "raster/PixelRows.h"
#include "render/Surface.h"

namespace lumivane {

// A one-pixel line covering both end points: one pixel per step along the
// longer axis, the other coordinate rounded to the nearest pixel (halves
// toward the larger value). The pixels do not depend on which end comes
// first, and a line from a point to itself is that one pixel.
void drawThinLine(const PixelRows& rows, Point from, Point to, std::uint32_t pixel);

// A line of pen width `width` (2 or more) with round caps: every pixel whose
// centre lies within width / 2 of the segment. An even width cannot be
// centred on a pixel, so its segment lies half a pixel up and left: a level
// line of width 2 at y covers rows y - 1 and y. A line from a point to
// itself is a round dot of that width.
void drawWideLine(const PixelRows& rows, Point from, Point to, std::int32_t width, std::uint32_t pixel);

// The same pixels, every row solved from its absolute position: the plain
// rasteriser drawWideLine is checked against.
void drawWideLineRowByRow(const PixelRows& rows, Point from, Point to, std::int32_t width, std::uint32_t pixel);

// A one-pixel line for widths of 1 or less, a round-capped one otherwise.
void drawLine(const PixelRows& rows, Point from, Point to, std::int32_t width, std::uint32_t pixel);

}  // namespace lumivane
