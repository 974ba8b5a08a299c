#pragma once
#include "model/Design.h"
#include "render/Surface.h"

namespace lumivane {

// Prints every non-empty text item into the picture at its position, item 15
// first and item 0 last so that item 0 lies on top, with a transparent
// background. Texts go out as stored; the surface keeps the last font and colour.
void printTextItems(Surface& display, const Design& design);

}  // namespace lumivane
