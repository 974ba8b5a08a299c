#pragma once
#include <cstdint>

namespace lumivane {

// Sizes and places between logical pixels (what windows are placed in) and
// the screen's own pixels, at a device pixel ratio (2 on a screen scaled to
// 200 %). Every length is rounded to the nearest pixel, halves away from 0,
// so at a ratio of 1 nothing changes.

struct DeviceSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const DeviceSize&, const DeviceSize&) = default;
};

// The screen pixels of a logical length, at least 1.
std::int32_t devicePixels(std::int32_t logical, double ratio);
DeviceSize devicePixelSize(std::int32_t width, std::int32_t height, double ratio);
// The logical pixel a screen pixel falls nearest to (a label's place for a
// text position in picture pixels).
std::int32_t logicalPixels(std::int32_t device, double ratio);
// Dots per inch that keep a point size the same size on the screen: 96 at
// a ratio of 1.
int deviceDpi(double ratio);

}  // namespace lumivane
