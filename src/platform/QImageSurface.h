#pragma once
#include <QImage>
#include <cstdint>

#include "raster/RasterSurface.h"

namespace lumivane {

// A drawing surface whose pixels Qt can show, with text printed in Qt's
// fonts (QtTextPrinter): the pixel surface, seen as a 32-bit RGB image.
class QImageSurface : public RasterSurface {
public:
    QImageSurface(std::int32_t width, std::int32_t height, RgbColor backColor = {},
                  PenStyle penStyle = PenStyle::Solid, int logicalDpi = 96);

    // Everything drawn so far, at the surface's resolution. The image shares
    // the surface's pixels without copying them and stays as it is: the
    // surface's next stroke writes into a copy of its own.
    QImage image() const;
};

// The same view of any pixel surface's pixels.
QImage imageOf(const RasterSurface& surface);

}  // namespace lumivane
