#include "platform/widgets/TwipsPerPixel.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "model/Numeric.h"

namespace lumivane {
namespace {

constexpr std::int16_t kCommonTwipsPerPixel = 15;

}  // namespace

std::int16_t twipsPerPixelFromDpi(double dpi) {
    if (!(dpi > 0.0) || !std::isfinite(dpi)) return kCommonTwipsPerPixel;
    const std::int32_t t = rnd(1440.0 / dpi);
    return t >= 1 ? clampToInt16(t) : kCommonTwipsPerPixel;
}

std::int16_t screenTwipsPerPixelX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return twipsPerPixelFromDpi(screen ? screen->logicalDotsPerInchX() : 0.0);
}

std::int16_t screenTwipsPerPixelY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return twipsPerPixelFromDpi(screen ? screen->logicalDotsPerInchY() : 0.0);
}

int twipsToPixels(int twips, int twipsPerPixel) {
    if (twipsPerPixel <= 0) twipsPerPixel = kCommonTwipsPerPixel;
    return rnd(static_cast<double>(twips) / twipsPerPixel);
}

QRect twipsToPixels(const TwipRect& r, int tpx, int tpy) {
    return QRect(twipsToPixels(r.left, tpx), twipsToPixels(r.top, tpy), twipsToPixels(r.width, tpx),
                 twipsToPixels(r.height, tpy));
}

}  // namespace lumivane
