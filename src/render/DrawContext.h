#pragma once
#include <functional>

#include "model/Design.h"
#include "model/WorkingValues.h"
#include "render/Surface.h"

namespace lumivane {

// What every renderer works with: the surface it draws on, the design it
// reads, and the working values whose progressFraction it writes.
struct DrawContext {
    Surface& surface;
    const Design& design;
    WorkingValues& working;
    // The progress window's fill bar, given the share done; empty when there is none.
    std::function<void(float)> fillBar = {};
};

// Updates the fill bar while showProgress is set and the drawing is not yet
// done; processes no window messages.
void progressTick(DrawContext& ctx);

}  // namespace lumivane
