#pragma once
#include <algorithm>
#include <cstdint>

#include "model/Numeric.h"
#include "model/RgbColor.h"
#include "render/DrawContext.h"
#include "render/RainbowColor.h"

namespace lumivane {

// The shape of a run of length L: n = min(L, 128) bands, step L \ n, and a
// pen of max(2, rnd(L / n)), or max(2, rnd(L / n + 1)) for the wide-pen kinds.
struct RunShape {
    std::int32_t count = 0;
    std::int32_t step = 0;
    std::int32_t penWidth = 0;
    friend bool operator==(const RunShape&, const RunShape&) = default;
};

// A run of zero or negative length has no shape: it draws nothing and never divides by zero.
bool runHasBands(std::int32_t length);
RunShape runShape(std::int32_t length, bool widePen);

// A rectangle with no width or no height holds no pattern: renderers draw
// nothing at all for it, ground included.
constexpr bool isDrawableRect(std::int32_t width, std::int32_t height) { return width > 0 && height > 0; }

// C0 + ((C1 − C0) × m) \ L per channel; L must not be 0.
RgbColor rampColor(const RgbColor& from, const RgbColor& to, std::int32_t m, std::int32_t length);

// Where the mid colour sits along an extent: (extent × midPosition) \ 20.
std::int32_t midLength(std::int32_t extent, std::int16_t midPosition);

// One run of bands as every renderer draws it.
struct BandRun {
    std::int32_t length = 0;        // L: sets count, step and pen, and divides the two-colour ramp
    std::int32_t lastPosition = 0;  // bands at m = 0, s, 2s, … while m does not pass it
    bool widePen = false;
    RgbColor from;                  // the two-colour ramp, from → to over L
    RgbColor to;
    bool rainbow = false;           // colours from rainbowColor(m / rainbowSpan) instead
    std::int32_t rainbowSpan = 1;
    std::int32_t progressOffset = 0;  // position of m = 0 along the whole drawing
    std::int32_t progressWhole = 1;   // the whole drawing's length
};

// Sets the pen once, then for each band position m works out its colour into
// `band` (kept across runs of one renderer call), calls stroke(m, band),
// and reports progress. A run of length 0 or less draws nothing.
template <typename Stroke>
void drawBandRun(DrawContext& ctx, RgbColor& band, const BandRun& run, Stroke&& stroke) {
    if (!runHasBands(run.length)) return;
    const RunShape shape = runShape(run.length, run.widePen);
    ctx.surface.setDrawWidth(shape.penWidth);
    for (std::int64_t m = 0; m <= run.lastPosition; m += shape.step) {
        const auto pos = static_cast<std::int32_t>(m);
        if (run.rainbow) {
            const auto f = static_cast<float>(static_cast<double>(pos) / run.rainbowSpan);
            rainbowColor(ctx.design.rainbowMode, f, band);
        } else {
            band = rampColor(run.from, run.to, pos, run.length);
        }
        stroke(pos, band);
        ctx.working.progressFraction = static_cast<float>(
            static_cast<double>(run.progressOffset + static_cast<std::int64_t>(pos)) / run.progressWhole);
        progressTick(ctx);
    }
}

}  // namespace lumivane
