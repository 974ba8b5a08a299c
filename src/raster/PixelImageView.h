#pragma once
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <functional>

namespace lumivane {

// A picture's pixels as they stand in memory: rows of 0xffRRGGBB words, top
// row first, `stride` bytes from one row to the next, and the resolution a
// file states (0: none).
struct PixelImageView {
    const unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;

    const std::uint32_t* row(int y) const {
        return reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
    }
};

// A resolution in dots per inch as image files state it, in dots per metre.
inline int dotsPerMeter(int dpi) { return static_cast<int>(std::lround(dpi / 0.0254)); }

// Where encoded bytes go; false when it took less than it was given.
using ByteSink = std::function<bool(const unsigned char* bytes, std::size_t count)>;

}  // namespace lumivane
