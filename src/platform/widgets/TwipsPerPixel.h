#pragma once
#include <QRect>
#include <cstdint>

#include "console/ConsoleLayout.h"

namespace lumivane {

// 1440 twips to the inch: the twips per pixel at a logical DPI, made whole
// (nearest, halves to even). A DPI of 0 or less, or one that would give
// no twips at all, falls back to the common 96 DPI (15 twips).
std::int16_t twipsPerPixelFromDpi(double dpi);

// The primary screen's twips per pixel across and down.
std::int16_t screenTwipsPerPixelX();
std::int16_t screenTwipsPerPixelY();

// Every conversion from twips to pixels goes through here: the nearest pixel.
int twipsToPixels(int twips, int twipsPerPixel);
QRect twipsToPixels(const TwipRect& rect, int twipsPerPixelX, int twipsPerPixelY);

}  // namespace lumivane
