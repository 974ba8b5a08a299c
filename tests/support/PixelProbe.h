#pragma once
// Reading back what a surface drew into a QImage: colours at points, where a
// colour lies, and a character map of an image for failure messages.
#include <QImage>
#include <string>

#include "support/PixelScan.h"

namespace lumivane::test {

inline bool hasColor(const QImage& image, int x, int y, RgbColor c) {
    return image.valid(x, y) && image.pixel(x, y) == wordOf(c);
}

inline Extent extentOf(const QImage& image, RgbColor c) {
    return extentOfWord(image.width(), image.height(), wordOf(c), [&](int x, int y) { return image.pixel(x, y); });
}

inline std::string charMap(const QImage& image, RgbColor c) {
    return charMapOfWord(image.width(), image.height(), wordOf(c), [&](int x, int y) { return image.pixel(x, y); });
}

}  // namespace lumivane::test
