#pragma once
#include <functional>

#include "model/Design.h"
#include "model/WorkingValues.h"
#include "render/Surface.h"
#include "render/WorkProgress.h"

namespace lumivane {

// What every renderer works with: the surface it draws on, the design it
// reads, and the working values whose progressFraction it writes.
struct DrawContext {
    Surface& surface;
    const Design& design;
    WorkingValues& working;
    // The progress window's fill bar, given the share done; empty when there is none.
    std::function<void(float)> fillBar = {};
    // An export watching the drawing from another thread, or none: it hears
    // of the progress and may ask the drawing to stop.
    WorkProgress* work = nullptr;
};

// Updates the fill bar while showProgress is set and the drawing is not yet
// done, and tells the watching work how far the drawing is; processes no
// window messages.
void progressTick(DrawContext& ctx);

// Whether the watching work asked the drawing to stop: the bands not yet
// drawn are left out.
inline bool drawingStopped(const DrawContext& ctx) { return ctx.work && ctx.work->stopRequested(); }

}  // namespace lumivane
