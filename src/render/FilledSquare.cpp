#include "render/Renderers.h"

namespace lumivane {

// TODO(renderer): not yet drawn.
void drawFilledSquare(DrawContext&, std::int16_t, std::int16_t, std::int16_t, std::int16_t) {}

}  // namespace lumivane
