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
    const Design& d = ctx.design;
    // The larger half side: the insets run from the border to the centre.
    const std::int32_t half = rnd((width >= height ? width : height) / 2.0);
    const std::int32_t inner = midLength(half, d.midPosition);
    const std::int32_t outer = saturate32(static_cast<std::int64_t>(half) - inner);

    const InsetBox band{left, top, width, height, static_cast<double>(height) / width};

    // C0 lies on the border and C2 at the centre.
    RgbColor color{};
    if (d.midPosition > 0) {
        BandRun run{.length = inner, .lastPosition = inner, .from = d.colors[0], .to = d.colors[1],
                    .rainbow = d.rainbowMode != 0, .rainbowSpan = inner,
                    .progressOffset = 0, .progressWhole = half};
        drawBandRun(ctx, color, run, [&](std::int32_t m, RgbColor c) { band.draw(ctx.surface, m, c); });
    }
    if (d.midPosition < 20) {
        BandRun run{.length = outer, .lastPosition = outer, .from = d.colors[1], .to = d.colors[2],
                    .progressOffset = inner, .progressWhole = half};
        drawBandRun(ctx, color, run,
                    [&](std::int32_t m, RgbColor c) { band.draw(ctx.surface, static_cast<std::int64_t>(inner) + m, c); });
    }
}

}  // namespace lumivane
