#pragma once
#include "model/RgbColor.h"
#include "render/Surface.h"

namespace lumivane {

// The edges of a small square button face whose last pixel is `last` on
// either axis: `light` down the left and along the top, `dark` along the
// bottom and up the right. Raised faces are light at the top left; pressed
// ones change the two colours round.
void drawBevel(Surface& surface, int last, RgbColor light, RgbColor dark);

}  // namespace lumivane
