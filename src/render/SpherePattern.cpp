#include <algorithm>

#include "model/PatternKind.h"
#include "render/BandRun.h"
#include "render/Renderers.h"

namespace lumivane {

void drawSphere(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height) {
    if (!isDrawableRect(width, height)) return;
    const Design& d = ctx.design;
    const bool vague = d.pattern == static_cast<std::int16_t>(PatternKind::VagueSphere);
    ctx.surface.filledBox(pointAt(left, top), pointAt(left + width, top + height), d.colors[2]);
    const Point centre = pointAt(left + width / 2, top + height / 2);
    const auto band = [&](std::int64_t radius, RgbColor c) { ctx.surface.circle(centre, saturate32(radius), c); };

    // True circles whatever the orientation, so the smaller side bounds them. The inner
    // run reaches H1 itself; the vague kind's outer run starts on that radius again.
    drawMidRuns(ctx, {.whole = std::min(width, height) / 2, .outerRun = vague, .progressOverInner = !vague}, band);
}

}  // namespace lumivane
