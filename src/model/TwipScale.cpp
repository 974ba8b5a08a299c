/*
 * Turns a DPI into whole twips per pixel, then divides twips by that scale, rounding each
 * coordinate and each size separately.
 */
#include "model/TwipScale.h"

#include <cmath>

#include "model/Numeric.h"

namespace lumivane {

std::int16_t twipsPerPixelFromDpi(double dpi) {
    // Written as a negation so that NaN, which fails every ordered comparison, is caught too.
    if (!(dpi > 0.0) || !std::isfinite(dpi)) return kCommonTwipsPerPixel;
    const std::int32_t t = rnd(1440.0 / dpi);
    // 120 DPI gives 12; at 3000 DPI the quotient 0.48 rounds to 0, so the common value is used.
    return t >= 1 ? clampToInt16(t) : static_cast<std::int16_t>(kCommonTwipsPerPixel);
}

int TwipScale::toPixelsX(int twips) const { return rnd(static_cast<double>(twips) / perPixelX()); }

int TwipScale::toPixelsY(int twips) const { return rnd(static_cast<double>(twips) / perPixelY()); }

PixelRect TwipScale::toPixels(const TwipRect& r) const {
    return {toPixelsX(r.left), toPixelsY(r.top), toPixelsX(r.width), toPixelsY(r.height)};
}

}  // namespace lumivane
