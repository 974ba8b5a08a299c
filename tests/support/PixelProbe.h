#pragma once
// Reading back what a surface drew: colours at points, where a colour lies,
// and a character map of an image for failure messages.
#include <QImage>
#include <algorithm>
#include <climits>
#include <string>

#include "model/RgbColor.h"

namespace lumivane::test {

inline QRgb rgbOf(RgbColor c) { return qRgb(c.red, c.green, c.blue); }

inline bool hasColor(const QImage& image, int x, int y, RgbColor c) {
    return image.valid(x, y) && image.pixel(x, y) == rgbOf(c);
}

// The smallest rectangle holding every pixel of one colour, and their number.
struct Extent {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    int count = 0;
};

inline Extent extentOf(const QImage& image, RgbColor c) {
    Extent e;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == rgbOf(c)) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
                ++e.count;
            }
    return e;
}

// The image as rows of '#' (pixels of colour c) and '.' (anything else).
inline std::string charMap(const QImage& image, RgbColor c) {
    std::string map;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) map += image.pixel(x, y) == rgbOf(c) ? '#' : '.';
        map += '\n';
    }
    return map;
}

}  // namespace lumivane::test
