#pragma once
#include <QColor>

#include "model/RgbColor.h"

namespace lumivane {

// The Qt colour of a design colour; components beyond 0..255 are held to the
// nearest bound, as the platform takes only the low byte range.
QColor toQColor(const RgbColor& color);

// The design colour of a Qt colour, 0..255 each.
RgbColor rgbOf(const QColor& color);

}  // namespace lumivane
