/*
 * Narrows 64-bit coordinates to a 32-bit point, saturating each axis separately.
 */
#include "render/Surface.h"

#include "model/Numeric.h"

namespace lumivane {

Point pointAt(long long x, long long y) { return {saturate32(x), saturate32(y)}; }

}  // namespace lumivane
