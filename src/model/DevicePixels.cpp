/*
 * Converts lengths between logical and screen pixels, passing each ratio through one check first
 * so that no division by zero or NaN can occur.
 */
#include "model/DevicePixels.h"

#include <algorithm>
#include <cmath>

namespace lumivane {
namespace {

// A ratio the window system cannot mean (0, negative, not a number) is 1.
double usable(double ratio) { return std::isfinite(ratio) && ratio > 0 ? std::clamp(ratio, 1.0 / 64, 64.0) : 1.0; }

}  // namespace

std::int32_t devicePixels(std::int32_t logical, double ratio) {
    // A length of 3 at ratio 1.5 is 4.5 and gives 5; 0 or a negative length gives 1.
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(logical * usable(ratio))));
}

DeviceSize devicePixelSize(std::int32_t width, std::int32_t height, double ratio) {
    return {devicePixels(width, ratio), devicePixels(height, ratio)};
}

std::int32_t logicalPixels(std::int32_t device, double ratio) {
    // No minimum here, since a position may be 0 or negative.
    return static_cast<std::int32_t>(std::lround(device / usable(ratio)));
}

int deviceDpi(double ratio) { return static_cast<int>(std::lround(96 * usable(ratio))); }

}  // namespace lumivane
