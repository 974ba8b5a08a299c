#include "render/BandRun.h"
#include "render/Renderers.h"

namespace lumivane {
namespace {

// A rectangle outline at inset p that keeps the rectangle's proportions:
// the shorter side's inset is scaled by k = height / width.
struct InsetBox {
    std::int64_t left, top, width, height;
    double k;

    void draw(Surface& s, std::int64_t p, RgbColor c) const {
        const auto pd = static_cast<double>(p);
        if (height < width) {
            s.box(pointAt(left + p, rnd(static_cast<double>(top) + pd * k)),
                  pointAt(left + width - p, rnd(static_cast<double>(top + height) - pd * k)), c);
        } else {
            s.box(pointAt(rnd(static_cast<double>(left) + pd / k), top + p),
                  pointAt(rnd(static_cast<double>(left + width) - pd / k), top + height - p), c);
        }
    }
};

}  // namespace

void drawFilledSquare(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height) {
    // Also keeps k and p / k clear of a zero divisor.
    if (!isDrawableRect(width, height)) return;
    // The larger half side: the insets run from the border to the centre.
    const std::int32_t half = rnd((width >= height ? width : height) / 2.0);
    const InsetBox band{left, top, width, height, static_cast<double>(height) / width};

    // C0 lies on the border and C2 at the centre.
    drawMidRuns(ctx, {.whole = half}, [&](std::int64_t p, RgbColor c) { band.draw(ctx.surface, p, c); });
}

}  // namespace lumivane
