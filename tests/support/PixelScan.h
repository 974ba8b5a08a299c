#pragma once
// What the pixel probes share, whatever holds the pixels: the word a colour
// gives, where that word lies in an image and a character map of it.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "model/RgbColor.h"

namespace lumivane::test {

// The 0xffRRGGBB word of a colour, worked out here rather than by the code
// under test, so a wrong channel order there shows.
constexpr std::uint32_t wordOf(RgbColor c) {
    return 0xff000000u | (static_cast<std::uint32_t>(c.red) & 0xffu) << 16 |
           (static_cast<std::uint32_t>(c.green) & 0xffu) << 8 | (static_cast<std::uint32_t>(c.blue) & 0xffu);
}

// The smallest rectangle holding every pixel of one colour, and their number.
struct Extent {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    int count = 0;
};

// The extent of the pixels whose word `wanted` takes; pixelAt(x, y) reads
// the word of the pixel at (x, y) of a width × height image.
template <class PixelAt, class Wanted>
Extent extentWhere(int width, int height, const PixelAt& pixelAt, const Wanted& wanted) {
    Extent e;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (wanted(pixelAt(x, y))) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
                ++e.count;
            }
    return e;
}

template <class PixelAt>
Extent extentOfWord(int width, int height, std::uint32_t word, const PixelAt& pixelAt) {
    return extentWhere(width, height, pixelAt, [word](std::uint32_t w) { return w == word; });
}

// The image as rows of '#' (pixels holding word) and '.' (anything else).
template <class PixelAt>
std::string charMapOfWord(int width, int height, std::uint32_t word, const PixelAt& pixelAt) {
    std::string map;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) map += pixelAt(x, y) == word ? '#' : '.';
        map += '\n';
    }
    return map;
}

}  // namespace lumivane::test
