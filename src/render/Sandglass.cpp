#include "render/BandRun.h"
#include "render/Renderers.h"

namespace lumivane {
namespace {

// One line through the centre at sweep position p, starting on the falling
// diagonal: upright sweeps move the top end right and the bottom end left,
// level sweeps the left end down and the right end up.
struct SandglassLine {
    std::int64_t left, top, width, height;
    bool upright;

    void draw(Surface& s, std::int64_t p, RgbColor c) const {
        if (upright)
            s.line(pointAt(left + p, top), pointAt(left + width - p, top + height), c);
        else
            s.line(pointAt(left, top + p), pointAt(left + width, top + height - p), c);
    }
};

}  // namespace

void drawSandglass(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height) {
    if (!isDrawableRect(width, height)) return;
    const Design& d = ctx.design;
    const bool upright = d.orientation == 1;
    const std::int32_t extent = upright ? width : height;
    const SandglassLine band{left, top, width, height, upright};
    const bool rainbow = d.rainbowMode != 0;

    // The fan leaves two triangles undrawn; in rainbow mode they show C2,
    // otherwise whatever the surface held.
    if (rainbow) {
        ctx.surface.filledBox(pointAt(left, top),
                              pointAt(static_cast<std::int64_t>(left) + width, static_cast<std::int64_t>(top) + height),
                              d.colors[2]);
    }

    drawMidRuns(ctx, {.whole = extent, .widePen = true},
                [&](std::int64_t p, RgbColor c) { band.draw(ctx.surface, p, c); });
}

}  // namespace lumivane
