/*
 * Formats the tile counts for display: 10 and 6 give " 10 × 6".
 */
#include "console/PatternControls.h"

namespace lumivane {

std::string repetitionReadout(std::int16_t repeatX, std::int16_t repeatY) {
    return " " + std::to_string(repeatX) + " \u00D7 " + std::to_string(repeatY);
}

}  // namespace lumivane
