#include "model/PatternKind.h"
#include "render/BandRun.h"
#include "render/Renderers.h"

namespace lumivane {
namespace {

// The size D whose half the runs share out, and the ratio of each rhombus's
// half-height to its half-width.
struct DiamondShape {
    std::int32_t size = 0;
    float ratio = 1.0f;
};

DiamondShape diamondShape(bool upright, std::int16_t width, std::int16_t height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    if (upright) return height < width ? DiamondShape{width, h / w} : DiamondShape{width, w / h};
    // Lying along a wide rectangle the rhombus is narrowed to height² / width across.
    if (height < width) return {rnd(static_cast<double>(height) / width * height), w / h};
    return {width, h / w};
}

}  // namespace

void drawDiamondOutline(Surface& surface, Point centre, std::int32_t h, RgbColor color, float k) {
    const std::int64_t v = rnd(static_cast<double>(static_cast<float>(h) * k));
    const std::int64_t x = centre.x;
    const std::int64_t y = centre.y;
    surface.line(pointAt(x - h, y), pointAt(x, y - v), color);
    surface.lineTo(pointAt(x + h, y), color);
    surface.lineTo(pointAt(x, y + v), color);
    surface.lineTo(pointAt(x - h, y), color);
}

void drawDiamond(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height) {
    if (!isDrawableRect(width, height)) return;
    const Design& d = ctx.design;
    const bool vague = d.pattern == static_cast<std::int16_t>(PatternKind::VagueDiamond);
    const DiamondShape shape = diamondShape(d.orientation == 1, width, height);
    ctx.surface.filledBox(pointAt(left, top), pointAt(left + width, top + height), d.colors[2]);
    // One pixel above the middle.
    const Point centre = pointAt(left + width / 2, top + height / 2 - 1);
    const auto band = [&](std::int64_t halfWidth, RgbColor c) {
        drawDiamondOutline(ctx.surface, centre, saturate32(halfWidth), c, shape.ratio);
    };

    // The inner run stops two short of H1: the band just inside the mid size stays undrawn.
    drawMidRuns(ctx, {.whole = shape.size / 2, .innerShortBy = 2, .outerRun = vague, .progressOverInner = !vague},
                band);
}

}  // namespace lumivane
