#include <cstdlib>

#include "render/BandRun.h"
#include "render/Renderers.h"

namespace lumivane {
namespace {

// rnd(base + p × k), the slope k being single precision as is the sum.
std::int32_t single(std::int64_t base, std::int64_t p, float k) {
    return rnd(static_cast<double>(static_cast<float>(base) + static_cast<float>(p) * k));
}

// One straight band at sweep position p, from edge to edge, its lagging end
// cut where it meets the start edge.
struct PlainBand {
    std::int64_t left, top, width, height, b;
    bool upright;       // orientation 1: bands stand upright and move right
    bool negative;      // slant below 0
    float kx = 0, ky = 0;

    void draw(Surface& s, std::int64_t p, RgbColor c) const {
        if (upright) {
            const bool clipped = left + p - b < left;
            if (!negative) {
                Point to = pointAt(left + p - b, top + height);
                if (clipped) to = pointAt(left, single(top, p, ky));
                s.line(pointAt(left + p, top), to, c);
            } else {
                Point from = pointAt(left + p - b, top);
                if (clipped) from = pointAt(left, single(top + height, -p, ky));
                s.line(from, pointAt(left + p, top + height), c);
            }
        } else {
            const bool clipped = top + p - b < top;
            if (!negative) {
                Point from = pointAt(left, top + p - b);
                if (clipped) from = pointAt(single(left + width, -p, kx), top);
                s.line(from, pointAt(left + width, top + p), c);
            } else {
                Point to = pointAt(left + width, top + p - b);
                if (clipped) to = pointAt(single(left, p, kx), top);
                s.line(pointAt(left, top + p), to, c);
            }
        }
    }
};

}  // namespace

void drawPlainGradation(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height) {
    if (!isDrawableRect(width, height)) return;
    const Design& d = ctx.design;
    const bool upright = d.orientation == 1;
    const std::int64_t extent = upright ? width : height;
    // slant counts tenths of the extent; the sweep runs b further so slanted bands reach the far corner.
    const std::int64_t b = std::llabs(static_cast<std::int64_t>(d.slant) * extent / 10);
    const std::int32_t length = saturate32(extent + b);
    PlainBand band{left, top, width, height, b, upright, d.slant < 0};
    if (b > 0) {
        band.kx = static_cast<float>(static_cast<double>(width) / static_cast<double>(b));
        band.ky = static_cast<float>(static_cast<double>(height) / static_cast<double>(b));
    }

    // The rainbow spans the whole sweep, not just the inner run.
    drawMidRuns(ctx, {.whole = length, .rainbowOverWhole = true},
                [&](std::int64_t p, RgbColor c) { band.draw(ctx.surface, p, c); });
}

}  // namespace lumivane
