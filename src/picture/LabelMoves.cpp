/*
 * Calculates where a text label goes after an arrow key or a drop, and leaves storing the result
 * to the caller. Key steps are added as integers; drops subtract the grip in fractions of a pixel
 * and round once, at the end. Both ways finish by saturating to 16 bits.
 */
#include "picture/LabelMoves.h"

#include <algorithm>

#include "model/Numeric.h"

namespace lumivane {
namespace {

// A screen reports at least one twip per pixel; guard the divisions anyway.
double perPixel(int twips) { return static_cast<double>(std::max(twips, 1)); }

std::int16_t roundedPosition(double value) { return clampToInt16(rnd(value)); }

}  // namespace

int nudgeStep(KeyModifiers m) {
    if (m.alt) return 1;
    // This pair must be tested before Shift alone, or Shift with Ctrl would give 2.
    if (m.shift && m.ctrl) return 5;
    if (m.shift) return 2;
    return 1;
}

std::optional<LabelPosition> nudged(LabelPosition at, NudgeKey key, KeyModifiers modifiers) {
    const int step = nudgeStep(modifiers);
    // Wider than the stored type, so 32767 + 5 is held at 32767 instead of wrapping to a negative
    // position.
    long long x = at.x;
    long long y = at.y;
    switch (key) {
        case NudgeKey::Right: x += step; break;
        case NudgeKey::Left: x -= step; break;
        case NudgeKey::Up: y -= step; break;
        case NudgeKey::Down: y += step; break;
        case NudgeKey::Other: return std::nullopt;
    }
    return LabelPosition{clampToInt16(x), clampToInt16(y)};
}

LabelPosition dropOnPicture(double x, double y, const LabelGrip& grip) {
    // Only the grip is in twips: a drop at 100 with a grip of 150 twips at 15 gives 100 - 10 = 90.
    return {roundedPosition(x - grip.xTwips / perPixel(grip.twipsPerPixelX)),
            roundedPosition(y - grip.yTwips / perPixel(grip.twipsPerPixelY))};
}

LabelPosition dropOnLabel(LabelPosition target, double xTwips, double yTwips, const LabelGrip& grip) {
    // Here both points are in twips inside a label: target 40, drop 225 and grip 150 at 15 give 40
    // + 5 = 45.
    return {roundedPosition(target.x + (xTwips - grip.xTwips) / perPixel(grip.twipsPerPixelX)),
            roundedPosition(target.y + (yTwips - grip.yTwips) / perPixel(grip.twipsPerPixelY))};
}

}  // namespace lumivane
