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
// and reports progress. A run of length 0 or less draws nothing; a run
// asked to stop draws no further band.
template <typename Stroke>
void drawBandRun(DrawContext& ctx, RgbColor& band, const BandRun& run, Stroke&& stroke) {
    if (!runHasBands(run.length)) return;
    const RunShape shape = runShape(run.length, run.widePen);
    ctx.surface.setDrawWidth(shape.penWidth);
    for (std::int64_t m = 0; m <= run.lastPosition; m += shape.step) {
        if (drawingStopped(ctx)) return;
        const auto pos = static_cast<std::int32_t>(m);
        if (run.rainbow) {
            const auto f = static_cast<float>(static_cast<double>(pos) / run.rainbowSpan);
            rainbowColor(ctx.design.rainbowMode, f, band);
        } else {
            band = rampColor(run.from, run.to, pos, run.length);
        }
        stroke(pos, band);
        progressTick(ctx, static_cast<float>(static_cast<double>(run.progressOffset + static_cast<std::int64_t>(pos)) /
                                             run.progressWhole));
    }
}

// The two runs that share one extent L, split where the mid colour sits:
// the inner run C0 → C1 (or the rainbow) over L1 while midPosition is above
// 0, then the outer run C1 → C2 over L2 while it is below 20. Every renderer
// but the crossing pleats draws its bands this way.
struct MidRuns {
    std::int32_t whole = 0;            // L = L1 + L2
    std::int32_t innerShortBy = 0;     // the inner run stops this many short of L1
    bool widePen = false;
    bool outerRun = true;              // false for the kinds that stop at the mid colour
    bool rainbowOverWhole = false;     // rainbow fraction m / L rather than m / L1
    bool progressOverInner = false;    // inner progress m / L1 rather than m / L
};

// stroke(p, colour) draws the band at sweep position p: m in the inner run,
// L1 + m in the outer one. The band colour starts black and carries across both runs.
template <typename Stroke>
void drawMidRuns(DrawContext& ctx, const MidRuns& runs, Stroke&& stroke) {
    const Design& d = ctx.design;
    const std::int32_t inner = midLength(runs.whole, d.midPosition);
    const std::int32_t outer = saturate32(static_cast<std::int64_t>(runs.whole) - inner);
    RgbColor band{};
    if (d.midPosition > 0) {
        const BandRun run{.length = inner,
                          .lastPosition = saturate32(static_cast<std::int64_t>(inner) - runs.innerShortBy),
                          .widePen = runs.widePen,
                          .from = d.colors[0],
                          .to = d.colors[1],
                          .rainbow = d.rainbowMode != 0,
                          .rainbowSpan = runs.rainbowOverWhole ? runs.whole : inner,
                          .progressOffset = 0,
                          .progressWhole = runs.progressOverInner ? inner : runs.whole};
        drawBandRun(ctx, band, run, [&](std::int32_t m, RgbColor c) { stroke(std::int64_t{m}, c); });
    }
    if (runs.outerRun && d.midPosition < 20) {
        const BandRun run{.length = outer,
                          .lastPosition = outer,
                          .widePen = runs.widePen,
                          .from = d.colors[1],
                          .to = d.colors[2],
                          .progressOffset = inner,
                          .progressWhole = runs.whole};
        drawBandRun(ctx, band, run,
                    [&](std::int32_t m, RgbColor c) { stroke(static_cast<std::int64_t>(inner) + m, c); });
    }
}

}  // namespace lumivane
