#pragma once
// What every renderer test sets up: a recording surface, the design to draw,
// working values with the progress window shown, and every share the fill
// bar was given.
#include <cstdint>
#include <vector>

#include "model/Design.h"
#include "model/WorkingValues.h"
#include "render/DrawContext.h"
#include "support/RecordingSurface.h"

namespace lumivane::test {

// The signature the rectangle renderers and drawPattern share.
using Renderer = void (*)(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width,
                          std::int16_t height);

struct RenderHarness {
    RecordingSurface surface;
    Design design;
    WorkingValues working;
    std::vector<float> fractions;  // every share the fill bar was given, in order

    // Designated initialisers pick the few settings a test cares about:
    // RenderHarness h({.midPosition = 20, .colors = {...}}).
    explicit RenderHarness(const Design& d = {}) : design(d) { working.showProgress = true; }

    // Calls the renderer on the rectangle, the fill bar recording into fractions.
    void draw(Renderer renderer, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height);
};

}  // namespace lumivane::test
