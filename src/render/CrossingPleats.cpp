/*
 * Fills a rectangle with lines through its centre in four runs: across and down from the first
 * colour to the second, then across and down from the second to the third. The across runs share
 * out the width and the down runs the height, so each direction has its own mid length, where its
 * outer run takes up the turning. One band colour and one progress scale serve the four runs.
 */
#include "render/BandRun.h"
#include "render/Renderers.h"

namespace lumivane {
namespace {

// Lines through the centre: an across line turns about the centre by moving
// its top end right and its bottom end left; a down line moves its left end
// down and its right end up. Both start on the falling diagonal.
struct PleatLines {
    std::int64_t left, top, width, height;

    void across(Surface& s, std::int64_t p, RgbColor c) const {
        // At p = width the line has turned to the other diagonal, top right to bottom left; the
        // down lines reach the same one at p = height.
        s.line(pointAt(left + p, top), pointAt(left + width - p, top + height), c);
    }
    void down(Surface& s, std::int64_t p, RgbColor c) const {
        s.line(pointAt(left, top + p), pointAt(left + width, top + height - p), c);
    }
};

}  // namespace

void drawCrossingPleats(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height) {
    if (!isDrawableRect(width, height)) return;
    const Design& d = ctx.design;
    // For 200 × 100 and midPosition 5 the across lengths are 50 and 150, the down lengths 25 and
    // 75; the runs then start at 0, 50, 75 and 225 of 300 in the progress.
    const std::int32_t acrossInner = midLength(width, d.midPosition);
    const std::int32_t acrossOuter = saturate32(static_cast<std::int64_t>(width) - acrossInner);
    const std::int32_t downInner = midLength(height, d.midPosition);
    const std::int32_t downOuter = saturate32(static_cast<std::int64_t>(height) - downInner);
    // Progress counts the four runs one after the other over width + height.
    const std::int32_t whole = width + height;
    const PleatLines pleat{left, top, width, height};
    const bool rainbow = d.rainbowMode != 0;

    RgbColor color{};
    // A short side can have an inner length of 0, as 3 × 5 / 20 gives; drawBandRun returns before
    // dividing by that span.
    if (d.midPosition > 0) {
        BandRun across{.length = acrossInner, .lastPosition = acrossInner, .widePen = true,
                       .from = d.colors[0], .to = d.colors[1], .rainbow = rainbow, .rainbowSpan = acrossInner,
                       .progressOffset = 0, .progressWhole = whole};
        drawBandRun(ctx, color, across, [&](std::int32_t m, RgbColor c) { pleat.across(ctx.surface, m, c); });
        BandRun down{.length = downInner, .lastPosition = downInner, .widePen = true,
                     .from = d.colors[0], .to = d.colors[1], .rainbow = rainbow, .rainbowSpan = downInner,
                     .progressOffset = acrossInner, .progressWhole = whole};
        drawBandRun(ctx, color, down, [&](std::int32_t m, RgbColor c) { pleat.down(ctx.surface, m, c); });
    }
    if (d.midPosition < 20) {
        const std::int64_t innerDone = static_cast<std::int64_t>(acrossInner) + downInner;
        // Rainbow stays unset here, so the outer runs use the two-colour ramp even in a rainbow
        // mode.
        BandRun across{.length = acrossOuter, .lastPosition = acrossOuter, .widePen = true,
                       .from = d.colors[1], .to = d.colors[2],
                       .progressOffset = saturate32(innerDone), .progressWhole = whole};
        drawBandRun(ctx, color, across, [&](std::int32_t m, RgbColor c) {
            pleat.across(ctx.surface, static_cast<std::int64_t>(acrossInner) + m, c);
        });
        BandRun down{.length = downOuter, .lastPosition = downOuter, .widePen = true,
                     .from = d.colors[1], .to = d.colors[2],
                     .progressOffset = saturate32(innerDone + acrossOuter), .progressWhole = whole};
        drawBandRun(ctx, color, down, [&](std::int32_t m, RgbColor c) {
            pleat.down(ctx.surface, static_cast<std::int64_t>(downInner) + m, c);
        });
    }
}

}  // namespace lumivane
