/*
 * Draws two paths of two edges; each lineTo goes on from the line just before it.
 */
#include "render/Bevel.h"

namespace lumivane {

void drawBevel(Surface& s, int last, RgbColor light, RgbColor dark) {
    s.line({0, last}, {0, 0}, light);
    s.lineTo({last, 0}, light);
    s.line({0, last}, {last, last}, dark);
    s.lineTo({last, 0}, dark);
}

}  // namespace lumivane
