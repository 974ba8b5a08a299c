/*
 * Does the progress window's arithmetic from the numbers passed in, keeping no state of its own.
 */
#include "picture/ProgressLayout.h"

#include <algorithm>

#include "model/Numeric.h"

namespace lumivane {

int progressCaptionLeft(int innerWidth, int textWidth, int twipsPerPixelX) {
    return (innerWidth - textWidth) / 2 - twipsPerPixelX;
}

TwipPoint centredOverConsole(const TwipRect& console, int width, int height) {
    return {console.left + rnd((console.width - width) / 2.0), console.top + rnd((console.height - height) / 2.0)};
}

int progressFillWidth(int trackWidth, float fraction) {
    // The upper bound is raised to 0 because std::clamp is undefined when its upper bound lies
    // below its lower.
    return std::clamp(rnd(static_cast<double>(trackWidth) * fraction), 0, std::max(trackWidth, 0));
}

std::optional<float> fillBarShare(bool showProgress, float progressFraction) {
    // The negated comparison turns NaN away too, since NaN < 1 is false.
    if (!showProgress || !(progressFraction < 1.0f)) return std::nullopt;
    return std::max(0.0f, progressFraction);
}

}  // namespace lumivane
