// What the fuzz targets share: the size of the picture an input is drawn at.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace lumivane::fuzz {

// Big enough for every pattern to run several bands and for the texts to
// land on the picture, small enough for thousands of runs a second.
inline constexpr std::int32_t maxPictureWidth = 96;
inline constexpr std::int32_t maxPictureHeight = 64;
inline constexpr std::int32_t stripThickness = 3;

struct PictureSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The picture window's size held to the bounds above. Some input lengths
// choose an edge instead: a 1 × 1 picture, one with no columns or no rows,
// and strips that keep the window's full width or height (up to 2184
// pixels, where extent × midPosition and the like leave 16 bits) but only a
// few pixels across, so they stay cheap. The reader ignores bytes after the
// last border, so the fuzzer reaches every edge by trailing bytes.
inline PictureSize pictureSizeFor(std::int32_t windowWidth, std::int32_t windowHeight, std::size_t inputSize) {
    PictureSize size{std::min(windowWidth, maxPictureWidth), std::min(windowHeight, maxPictureHeight)};
    switch (inputSize % 16) {
        case 0: return {1, 1};
        case 1: size.width = 0; break;
        case 2: size.height = 0; break;
        case 3: return {windowWidth, std::min(windowHeight, stripThickness)};
        case 4: return {std::min(windowWidth, stripThickness), windowHeight};
        default: break;
    }
    return size;
}

}  // namespace lumivane::fuzz
