#pragma once
#include <cstdint>

namespace lumivane {

// One colour; components are 0..255 when valid, but a design file may carry
// anything a 32-bit field holds until the validity rule has run.
struct RgbColor {
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;

    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

// The plain colours that faces, edges and marks are drawn in.
inline constexpr RgbColor kBlack{0, 0, 0};
inline constexpr RgbColor kWhite{255, 255, 255};
inline constexpr RgbColor kDarkGrey{128, 128, 128};
inline constexpr RgbColor kLightGrey{192, 192, 192};

}  // namespace lumivane
