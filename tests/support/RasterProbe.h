#pragma once
// Reading back what a pixel surface drew, without any platform: colours at
// points, where a colour lies, a character map for failure messages, and
// copies of an image and of its mirror images to compare.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "raster/PixelImageView.h"
#include "support/PixelScan.h"

namespace lumivane::test {

// A pixel in a table of cases.
struct PixelPoint {
    int x = 0;
    int y = 0;
};

inline bool hasColor(const PixelImageView& image, int x, int y, RgbColor c) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height && image.row(y)[x] == wordOf(c);
}

inline Extent extentOf(const PixelImageView& image, RgbColor c) {
    return extentOfWord(image.width, image.height, wordOf(c), [&](int x, int y) { return image.row(y)[x]; });
}

inline std::string charMap(const PixelImageView& image, RgbColor c) {
    return charMapOfWord(image.width, image.height, wordOf(c), [&](int x, int y) { return image.row(y)[x]; });
}

// An image's pixels copied out, rows top first.
struct PixelGrid {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> words;

    std::uint32_t at(int x, int y) const { return words[static_cast<std::size_t>(y) * width + x]; }
    friend bool operator==(const PixelGrid&, const PixelGrid&) = default;
};

// A failing comparison shows each image as '.' where it has its top-left
// pixel's word and '#' elsewhere.
inline void PrintTo(const PixelGrid& grid, std::ostream* out) {
    *out << grid.width << "x" << grid.height << "\n";
    if (grid.words.empty()) return;
    *out << charMapOfWord(grid.width, grid.height, grid.at(0, 0), [&](int x, int y) { return grid.at(x, y); });
}

inline PixelGrid gridOf(const PixelImageView& image) {
    PixelGrid grid{image.width, image.height, {}};
    for (int y = 0; y < image.height; ++y) grid.words.insert(grid.words.end(), image.row(y), image.row(y) + image.width);
    return grid;
}

// The image flipped left to right (horizontally) and/or top to bottom (vertically).
inline PixelGrid mirrored(const PixelImageView& image, bool horizontally, bool vertically) {
    PixelGrid grid{image.width, image.height, {}};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            grid.words.push_back(
                image.row(vertically ? image.height - 1 - y : y)[horizontally ? image.width - 1 - x : x]);
    return grid;
}

// The image turned a quarter clockwise: its left column becomes the top row.
inline PixelGrid turnedClockwise(const PixelImageView& image) {
    PixelGrid grid{image.height, image.width, {}};
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) grid.words.push_back(image.row(image.height - 1 - x)[y]);
    return grid;
}

}  // namespace lumivane::test
