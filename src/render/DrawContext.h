#pragma once
#include "model/Design.h"
#include "model/WorkingValues.h"
#include "render/DrawProgress.h"
#include "render/Surface.h"

namespace lumivane {

// What every renderer works with: the surface it draws on, the design and
// working values it reads, and the progress it reports to.
struct DrawContext {
    Surface& surface;
    const Design& design;
    const WorkingValues& working;
    // Hears how far the drawing is and may ask it to stop; none when nobody watches.
    DrawProgress* progress = nullptr;
};

// Tells the drawing's progress the share done after a band; processes no
// window messages.
inline void progressTick(const DrawContext& ctx, float progressFraction) {
    if (ctx.progress) ctx.progress->report(progressFraction);
}

// Whether the drawing's progress asked it to stop: the bands not yet drawn
// are left out.
inline bool drawingStopped(const DrawContext& ctx) { return ctx.progress && ctx.progress->stopRequested(); }

}  // namespace lumivane
