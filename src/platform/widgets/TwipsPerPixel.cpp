/*
 * Takes twips per pixel from the primary screen's dpi, converts twip lengths and rectangles to
 * pixels, and turns a window's pixel rectangles into twips, with the arithmetic left to TwipScale
 * and ConsoleGeometry.
 */
#include "platform/widgets/TwipsPerPixel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace lumivane {

std::int16_t screenTwipsPerPixelX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a dpi of 0 is passed on, and twipsPerPixelFromDpi settles the
    // result.
    return twipsPerPixelFromDpi(screen ? screen->logicalDotsPerInchX() : 0.0);
}

std::int16_t screenTwipsPerPixelY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return twipsPerPixelFromDpi(screen ? screen->logicalDotsPerInchY() : 0.0);
}

// One scale fills both axes, so the X conversion serves vertical lengths too.
int twipsToPixels(int twips, int twipsPerPixel) { return TwipScale{twipsPerPixel, twipsPerPixel}.toPixelsX(twips); }

QRect twipsToPixels(const TwipRect& rect, const TwipScale& scale) {
    const PixelRect p = scale.toPixels(rect);
    return QRect(p.left, p.top, p.width, p.height);
}

ConsoleGeometry screenGeometryOf(const QWidget& window, const TwipScale& scale) {
    // For a top-level window both rectangles are in screen coordinates; only this one includes the
    // frame.
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return ConsoleGeometry::fromPixels({outer.x(), outer.y(), outer.width(), outer.height()},
                                       {inner.x(), inner.y(), inner.width(), inner.height()}, scale);
}

QRect twipsToPixels(const TwipRect& rect, int twipsPerPixelX, int twipsPerPixelY) {
    return twipsToPixels(rect, TwipScale{twipsPerPixelX, twipsPerPixelY});
}

}  // namespace lumivane
