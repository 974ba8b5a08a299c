#include "render/Renderers.h"

namespace lumivane {

// TODO(renderer): not yet drawn.
void drawDiamond(DrawContext&, std::int16_t, std::int16_t, std::int16_t, std::int16_t) {}

}  // namespace lumivane
namespace lumivane {
void drawDiamondOutline(Surface&, Point, std::int32_t, RgbColor, float) {}
}
