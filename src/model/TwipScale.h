#pragma once
#include <cstdint>

#include "model/WorkingValues.h"

namespace lumivane {

// A control's place and size in twips, relative to its container.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

// A window's or control's top-left corner in twips.
struct TwipPoint {
    int left = 0;
    int top = 0;
    friend bool operator==(const TwipPoint&, const TwipPoint&) = default;
};

// A place and size in pixels.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The twips per pixel of the common 96 DPI screen: what a scale not yet
// measured, or measured as nonsense, stands at.
inline constexpr int kCommonTwipsPerPixel = 15;

// 1440 twips to the inch: the twips per pixel at a logical DPI, made whole
// (nearest, halves to even). A DPI of 0 or less, or one that would give no
// twips at all, gives the common 15.
std::int16_t twipsPerPixelFromDpi(double dpi);

// Every conversion between twips and pixels goes through here, across with
// x and down with y; a twips-per-pixel of 0 or less counts as the common 15.
struct TwipScale {
    int x = kCommonTwipsPerPixel;
    int y = kCommonTwipsPerPixel;

    static TwipScale of(const WorkingValues& working) { return {working.twipsPerPixelX, working.twipsPerPixelY}; }

    int perPixelX() const { return x > 0 ? x : kCommonTwipsPerPixel; }
    int perPixelY() const { return y > 0 ? y : kCommonTwipsPerPixel; }
    // The nearest pixel, halves to even.
    int toPixelsX(int twips) const;
    int toPixelsY(int twips) const;
    PixelRect toPixels(const TwipRect& rect) const;
    friend bool operator==(const TwipScale&, const TwipScale&) = default;
};

}  // namespace lumivane
