#include <algorithm>

#include "model/PatternKind.h"
#include "render/BandRun.h"
#include "render/Renderers.h"

namespace lumivane {

void drawSphere(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height) {
    if (!isDrawableRect(width, height)) return;
    const Design& d = ctx.design;
    const bool vague = d.pattern == static_cast<std::int16_t>(PatternKind::VagueSphere);
    // True circles whatever the orientation, so the smaller side bounds them.
    const std::int32_t half = std::min(width, height) / 2;
    const std::int32_t inner = midLength(half, d.midPosition);
    // H1 + H2 is H, the length of the whole drawing that progress is measured against.
    const std::int32_t outer = saturate32(static_cast<std::int64_t>(half) - inner);

    ctx.surface.filledBox(pointAt(left, top), pointAt(left + width, top + height), d.colors[2]);
    const Point centre = pointAt(left + width / 2, top + height / 2);
    const auto band = [&](std::int64_t radius, RgbColor c) { ctx.surface.circle(centre, saturate32(radius), c); };

    RgbColor color{};
    if (d.midPosition > 0) {
        // The inner run reaches H1 itself; the vague kind's outer run starts on that radius again.
        BandRun run{.length = inner, .lastPosition = inner, .from = d.colors[0], .to = d.colors[1],
                    .rainbow = d.rainbowMode != 0, .rainbowSpan = inner,
                    .progressOffset = 0, .progressWhole = vague ? half : inner};
        drawBandRun(ctx, color, run, [&](std::int32_t m, RgbColor c) { band(m, c); });
    }
    if (vague && d.midPosition < 20) {
        BandRun run{.length = outer, .lastPosition = outer, .from = d.colors[1], .to = d.colors[2],
                    .progressOffset = inner, .progressWhole = half};
        drawBandRun(ctx, color, run,
                    [&](std::int32_t m, RgbColor c) { band(static_cast<std::int64_t>(inner) + m, c); });
    }
}

}  // namespace lumivane
