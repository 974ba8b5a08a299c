#pragma once
#include "model/Design.h"
#include "render/Surface.h"

namespace lumivane {

// Paints the four borders over the picture as rings of one-pixel lines, the
// outermost first, in the order top, left, bottom, right, so a later border
// covers the earlier ones where they overlap. The surface's size is read
// anew for every line; a width of 0 or less draws nothing.
void drawBorders(Surface& picShow, const Design& design);

}  // namespace lumivane
