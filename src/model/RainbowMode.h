#pragma once
#include <cstdint>
#include <optional>

namespace lumivane {

// The rainbow choice that rainbowMode packs beside the on/off state.
struct RainbowChoice {
    std::int16_t palette = 1;  // 0 natural, 1 vivid
    std::int16_t inverse = 0;  // 0 normal order, 1 inverted

    friend bool operator==(const RainbowChoice&, const RainbowChoice&) = default;
};

// rainbowMode = c × (inverse − 2 × palette + 3), c being 1 while rainbow colours are used.
std::int16_t encodeRainbowMode(bool useRainbow, RainbowChoice choice);

// 0 and 1 give vivid in normal order, 2 vivid inverted, 3 natural normal,
// 4 natural inverted; any other value decodes to nothing (the choice stays).
std::optional<RainbowChoice> decodeRainbowMode(std::int16_t rainbowMode);

}  // namespace lumivane
