/*
 * Runs a renderer on the harness's own surface, design, working values and progress, bundled into
 * one DrawContext.
 */
#include "support/RenderHarness.h"

namespace lumivane::test {

void RenderHarness::draw(Renderer renderer, std::int16_t left, std::int16_t top, std::int16_t width,
                         std::int16_t height) {
    DrawContext ctx{surface, design, working, &progress};
    renderer(ctx, left, top, width, height);
}

}  // namespace lumivane::test
