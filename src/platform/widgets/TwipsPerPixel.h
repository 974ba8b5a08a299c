#pragma once
#include <QRect>
#include <cstdint>

class QWidget;

#include "model/ConsoleGeometry.h"
#include "model/TwipScale.h"

namespace lumivane {

// The primary screen's twips per pixel across and down.
std::int16_t screenTwipsPerPixelX();
std::int16_t screenTwipsPerPixelY();

// Twips to Qt's pixels, through TwipScale: the nearest pixel.
int twipsToPixels(int twips, int twipsPerPixel);
QRect twipsToPixels(const TwipRect& rect, int twipsPerPixelX, int twipsPerPixelY);
QRect twipsToPixels(const TwipRect& rect, const TwipScale& scale);

// Where a window stands on the screen as the window system reports it now:
// its frame and client rectangles, in twips at `scale`.
ConsoleGeometry screenGeometryOf(const QWidget& window, const TwipScale& scale);

}  // namespace lumivane
