#pragma once
#include <cstddef>
#include <cstdint>

namespace lumivane {

// Read-only rows of 0xffRRGGBB pixels, as an encoder takes a finished picture.
struct PixelView {
    const std::uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0;  // pixels from the start of one row to the next
    std::int32_t width = 0;
    std::int32_t height = 0;

    const std::uint32_t* row(std::int32_t y) const { return bits + y * stride; }
};

}  // namespace lumivane
