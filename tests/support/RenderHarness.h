#pragma once
// What every renderer test sets up: a recording surface, the design to draw,
// working values, and every share of the drawing done that it reported.
#include <cstdint>
#include <vector>

#include "model/Design.h"
#include "model/WorkingValues.h"
#include "render/DrawContext.h"
#include "render/DrawProgress.h"
#include "support/RecordingSurface.h"

namespace lumivane::test {

// The signature the rectangle renderers and drawPattern share.
using Renderer = void (*)(DrawContext& ctx, std::int16_t left, std::int16_t top, std::int16_t width,
                          std::int16_t height);

// A drawing's progress that keeps every share reported, in order, and never asks it to stop.
struct RecordedProgress : DrawProgress {
    std::vector<float> reports;
    void report(float progressFraction) override { reports.push_back(progressFraction); }
    bool stopRequested() const override { return false; }
};

struct RenderHarness {
    RecordingSurface surface;
    Design design;
    WorkingValues working;
    RecordedProgress progress;

    // Designated initialisers pick the few settings a test cares about:
    // RenderHarness h({.midPosition = 20, .colors = {...}}).
    explicit RenderHarness(const Design& d = {}) : design(d) {}

    // Calls the renderer on the rectangle, its progress recorded.
    void draw(Renderer renderer, std::int16_t left, std::int16_t top, std::int16_t width, std::int16_t height);
};

}  // namespace lumivane::test
