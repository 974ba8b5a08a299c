/*
 * Picks a renderer by the design's pattern number and hands it the rectangle, with the vague and
 * plain forms of a kind sharing one. The background kind ignores the rectangle and just sets the
 * surface's back colour. The preview clears the surface first, since clearing later would wipe the
 * pattern, then draws over its full scale.
 */
#include "model/Numeric.h"
#include "model/PatternKind.h"
#include "render/Renderers.h"

namespace lumivane {

void drawBackground(DrawContext& ctx) { ctx.surface.setBackColor(ctx.design.colors[ColorRightBrim]); }

void drawPattern(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height) {
    switch (static_cast<PatternKind>(ctx.design.pattern)) {
        case PatternKind::PlainGradation: drawPlainGradation(ctx, left, top, width, height); break;
        case PatternKind::VagueEllipse:
        case PatternKind::Ellipse: drawEllipse(ctx, left, top, width, height); break;
        case PatternKind::FilledSquare: drawFilledSquare(ctx, left, top, width, height); break;
        case PatternKind::CrossingPleats: drawCrossingPleats(ctx, left, top, width, height); break;
        case PatternKind::Background: drawBackground(ctx); break;
        case PatternKind::VagueSphere:
        case PatternKind::Sphere: drawSphere(ctx, left, top, width, height); break;
        case PatternKind::Sandglass: drawSandglass(ctx, left, top, width, height); break;
        case PatternKind::Wave: drawWave(ctx, left, top, width, height); break;
        case PatternKind::VagueDiamond:
        case PatternKind::Diamond: drawDiamond(ctx, left, top, width, height); break;
        default: break;  // no such pattern: nothing to draw
    }
}

void drawPreview(DrawContext& ctx) {
    ctx.surface.clear();
    // Renderers take 16-bit sizes, so a larger scale is clamped: a plain cast would turn 40000
    // into -25536, which isDrawableRect refuses.
    drawPattern(ctx, 0, 0, clampToInt16(ctx.surface.scaleWidth()), clampToInt16(ctx.surface.scaleHeight()));
}

}  // namespace lumivane
