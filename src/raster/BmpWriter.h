#pragma once
#include <cstddef>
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

// Where encoded bytes go; false when it took less than it was given.
using ByteSink = std::function<bool(const unsigned char* bytes, std::size_t count)>;

// Whether writeBmp24 takes the picture: not empty, and a file below 4 GiB,
// the most a bitmap header can state.
bool canWriteBmp24(const PixelImageView& image);

// Writes the picture as a 24-bit Windows bitmap: bottom row first, three
// bytes a pixel (blue, green, red), rows padded to four bytes, the
// resolution in the header (72 dpi when it has none). Rows are converted a
// band at a time into one reused buffer. Returns false when the sink fails.
bool writeBmp24(const PixelImageView& image, const ByteSink& sink);

}  // namespace lumivane
