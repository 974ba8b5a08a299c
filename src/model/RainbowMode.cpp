/*
 * Packs the rainbow choice into one number and unpacks it; 0 decodes like 1, so the on/off state
 * must be read separately.
 */
#include "model/RainbowMode.h"

namespace lumivane {

std::int16_t encodeRainbowMode(bool useRainbow, RainbowChoice choice) {
    if (!useRainbow) return 0;
    // Vivid inverted gives 1 - 2 + 3 = 2.
    return static_cast<std::int16_t>(choice.inverse - 2 * choice.palette + 3);
}

std::optional<RainbowChoice> decodeRainbowMode(std::int16_t rainbowMode) {
    switch (rainbowMode) {
        case 0:
        case 1: return RainbowChoice{1, 0};
        case 2: return RainbowChoice{1, 1};
        case 3: return RainbowChoice{0, 0};
        case 4: return RainbowChoice{0, 1};
        default: return std::nullopt;
    }
}

}  // namespace lumivane
