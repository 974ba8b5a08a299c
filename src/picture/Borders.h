#pragma once
#include <vector>

#include "model/Design.h"
#include "model/TwipScale.h"
#include "render/Surface.h"

namespace lumivane {

// Paints the four borders over the picture as rings of one-pixel lines, the
// outermost first, in the order top, left, bottom, right, so a later border
// covers the earlier ones where they overlap. The surface's size is read
// anew for every line; a width of 0 or less draws nothing.
void drawBorders(Surface& display, const Design& design);

// The strips of a width × height picture that drawBorders paints, one for
// each side with a border: all that needs showing again after it.
std::vector<PixelRect> borderStrips(const Design& design, std::int32_t width, std::int32_t height);

}  // namespace lumivane
