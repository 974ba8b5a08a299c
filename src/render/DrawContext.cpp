#include "render/DrawContext.h"

namespace lumivane {

void progressTick(DrawContext& ctx) {
    if (ctx.working.showProgress && ctx.working.progressFraction < 1.0f && ctx.fillBar)
        ctx.fillBar(ctx.working.progressFraction);
}

}  // namespace lumivane
