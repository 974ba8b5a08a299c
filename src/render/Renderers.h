#pragma once
#include <cstdint>

#include "render/DrawContext.h"

namespace lumivane {

// Each renderer draws the design's pattern into the rectangle left, top,
// width, height of ctx.surface, in whole pixels. Some strokes run past the
// right and bottom edges; a degenerate rectangle draws nothing.
void drawPlainGradation(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height);
void drawEllipse(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height);
void drawSphere(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height);
void drawDiamond(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height);
void drawFilledSquare(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height);
void drawCrossingPleats(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height);
void drawSandglass(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height);
void drawWave(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height);

// A rhombus of half-width h and half-height rnd(h × k) around (cx, cy), as
// four connected lines starting at its left corner and going clockwise.
void drawDiamondOutline(Surface& surface, Point centre, std::int32_t h, RgbColor color, float k);

// Sets the surface's back colour to C2, clearing it; the rectangle is not used.
void drawBackground(DrawContext& ctx);

// Calls the renderer of the design's pattern; any other pattern draws nothing.
void drawPattern(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height);

// Clears the surface to its back colour and draws the pattern over all of it.
void drawPreview(DrawContext& ctx);

}  // namespace lumivane
