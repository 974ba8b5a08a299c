#pragma once
// Reading back what a surface drew into a QImage: colours at points, where a
// colour lies, and a character map of an image for failure messages.
#include <QImage>
#include <QRect>
#include <string>

#include "support/PixelScan.h"

namespace lumivane::test {

inline bool hasColor(const QImage& image, int x, int y, RgbColor c) {
    return image.valid(x, y) && image.pixel(x, y) == wordOf(c);
}

inline Extent extentOf(const QImage& image, RgbColor c) {
    return extentOfWord(image.width(), image.height(), wordOf(c), [&](int x, int y) { return image.pixel(x, y); });
}

// The same extent as a rectangle, empty where the colour is nowhere.
inline QRect rectOf(const Extent& e) {
    return e.count > 0 ? QRect(QPoint(e.left, e.top), QPoint(e.right, e.bottom)) : QRect();
}

inline std::string charMap(const QImage& image, RgbColor c) {
    return charMapOfWord(image.width(), image.height(), wordOf(c), [&](int x, int y) { return image.pixel(x, y); });
}

}  // namespace lumivane::test
