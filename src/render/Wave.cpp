#include <cmath>

#include "render/BandRun.h"
#include "render/Renderers.h"

namespace lumivane {
namespace {

// Half circles moving along the axis: upright sweeps draw the left half
// (a C open to the right) touching the top and bottom edges; level sweeps
// draw the upper half (an arch open downwards) touching the left and right.
struct WaveArc {
    std::int64_t left, top;
    std::int32_t radius;
    bool upright;
    float start, end;

    void draw(Surface& s, std::int64_t p, RgbColor c) const {
        const Point centre = upright ? pointAt(left + p, top + radius) : pointAt(left + radius, top + p);
        s.arc(centre, radius, c, start, end);
    }
};

}  // namespace

void drawWave(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height) {
    if (!isDrawableRect(width, height)) return;
    const Design& d = ctx.design;
    const bool upright = d.orientation == 1;

    // Angles in single precision, from a π that is itself single precision.
    const float pi = static_cast<float>(4.0 * std::atan(1.0));
    const float halfPi = pi / 2.0f;
    const float threeHalfPi = 3.0f * pi / 2.0f;

    // The longer side plus half the shorter, whatever the orientation, so the
    // last arcs may lie past the far edge.
    const std::int32_t length =
        width >= height ? rnd(width + height / 2.0) : rnd(height + width / 2.0);
    const WaveArc band = upright ? WaveArc{left, top, rnd(height / 2.0), true, halfPi, threeHalfPi}
                                 : WaveArc{left, top, rnd(width / 2.0), false, 0.0f, pi};

    // The rainbow spans the whole sweep, not just the inner run.
    drawMidRuns(ctx, {.whole = length, .rainbowOverWhole = true},
                [&](std::int64_t p, RgbColor c) { band.draw(ctx.surface, p, c); });
}

}  // namespace lumivane
