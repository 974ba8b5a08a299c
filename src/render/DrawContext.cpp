#include "render/DrawContext.h"

#include <algorithm>

namespace lumivane {

void progressTick(DrawContext& ctx) {
    if (ctx.work) ctx.work->report(ctx.working.progressFraction);
    if (ctx.working.showProgress && ctx.working.progressFraction < 1.0f && ctx.fillBar)
        ctx.fillBar(std::max(0.0f, ctx.working.progressFraction));  // runs of an out-of-range midPosition start below 0
}

}  // namespace lumivane
