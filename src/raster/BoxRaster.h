#pragma once
#include <cstdint>

#include "raster/PixelRows.h"
#include "render/Surface.h"

namespace lumivane {

// Boxes have inclusive corners given in any order: with a pen of 1 the box
// from (x1, y1) to (x2, y2) covers columns x1..x2 and rows y1..y2. A wider
// pen makes square corners. In solid style the stroke of width w is centred
// on the outline, reaching w / 2 pixels outwards (so the left edge of a
// width-2 box covers x1 - 1 and x1); in inside-solid style it runs from the
// outline w pixels inwards. A stroke wider than the box fills it.

// The outline only; the inside is not touched.
void drawBoxOutline(const PixelRows& rows, Point a, Point b, std::int32_t width, PenStyle style,
                    std::uint32_t pixel);
// Outline and inside in one colour.
void drawFilledBox(const PixelRows& rows, Point a, Point b, std::int32_t width, PenStyle style,
                   std::uint32_t pixel);

}  // namespace lumivane
