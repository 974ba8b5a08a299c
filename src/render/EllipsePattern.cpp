#include "model/PatternKind.h"
#include "render/BandRun.h"
#include "render/Renderers.h"

namespace lumivane {
namespace {

// The size D whose half the runs share out, and the aspect handed to every
// ellipse band (below 1 the band radius is horizontal, otherwise vertical).
struct EllipseShape {
    std::int32_t size = 0;
    float aspect = 1.0f;
};

EllipseShape ellipseShape(bool upright, std::int16_t width, std::int16_t height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    if (upright) return height < width ? EllipseShape{width, h / w} : EllipseShape{width, w / h};
    return height < width ? EllipseShape{height, w / h} : EllipseShape{width, h / w};
}

}  // namespace

void drawEllipse(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height) {
    if (!isDrawableRect(width, height)) return;
    const Design& d = ctx.design;
    const bool vague = d.pattern == static_cast<std::int16_t>(PatternKind::VagueEllipse);
    const EllipseShape shape = ellipseShape(d.orientation == 1, width, height);
    ctx.surface.filledBox(pointAt(left, top), pointAt(left + width, top + height), d.colors[2]);
    // One pixel above the middle.
    const Point centre = pointAt(left + width / 2, top + height / 2 - 1);
    const auto band = [&](std::int64_t radius, RgbColor c) {
        ctx.surface.ellipse(centre, saturate32(radius), c, shape.aspect);
    };

    // The inner run stops one short of H1, leaving the mid radius to the outer run.
    drawMidRuns(ctx, {.whole = shape.size / 2, .innerShortBy = 1, .outerRun = vague, .progressOverInner = !vague},
                band);
}

}  // namespace lumivane
