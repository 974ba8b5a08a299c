/*
 * Turns the console's pixel rectangles into twips and measures its frame from them.
 */
#include "model/ConsoleGeometry.h"

namespace lumivane {
namespace {

TwipRect toTwips(const PixelRect& r, const TwipScale& scale) {
    const int tp = scale.perPixelX();
    const int tq = scale.perPixelY();
    return {r.left * tp, r.top * tq, r.width * tp, r.height * tq};
}

}  // namespace

ConsoleGeometry ConsoleGeometry::fromPixels(const PixelRect& outer, const PixelRect& inner, const TwipScale& scale) {
    // The frame height is taken from the pixel rectangles, so it needs no conversion back.
    return {toTwips(outer, scale), toTwips(inner, scale), outer.height - inner.height, scale};
}

ConsoleGeometry::Frame ConsoleGeometry::frame() const {
    // Differences are taken in twips first, then converted with the stored scale.
    return {scale.toPixelsX(inner.left - outer.left), scale.toPixelsY(inner.top - outer.top),
            scale.toPixelsX(outer.width - inner.width)};
}

}  // namespace lumivane
