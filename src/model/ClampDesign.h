#pragma once
#include "model/Design.h"

namespace lumivane {

// The validity rule for a design read from a file: colour components outside
// 0..255 become 0, font sizes outside 6..200 become 18, style flags outside
// 0..1 become 0, border widths outside 0..100 become 0. Header fields, texts,
// font names and text positions stay as read.
void clampDesign(Design& design);

}  // namespace lumivane
