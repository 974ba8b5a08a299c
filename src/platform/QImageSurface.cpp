#include "platform/QImageSurface.h"

#include <cmath>
#include <memory>

#include "platform/QtTextPrinter.h"

namespace lumivane {
namespace {

using SharedBlock = std::shared_ptr<std::uint32_t>;

// The image holds the pixels alive; it lets go of them when its last copy goes.
void releaseBlock(void* holder) { delete static_cast<SharedBlock*>(holder); }

}  // namespace

QImageSurface::QImageSurface(std::int32_t width, std::int32_t height, RgbColor backColor, PenStyle penStyle,
                             int logicalDpi)
    : RasterSurface(width, height, backColor, penStyle, logicalDpi, &QtTextPrinter::shared()) {}

QImage QImageSurface::image() const { return imageOf(*this); }

QImage imageOf(const RasterSurface& surface) {
    const PixelImageView view = surface.view();
    if (!view.pixels) return QImage();
    // Read-only pixels: whoever paints on the image paints on a copy of its own.
    auto* holder = new SharedBlock(surface.pixels().block());
    QImage image(view.pixels, view.width, view.height, view.stride, QImage::Format_RGB32, releaseBlock, holder);
    image.setDotsPerMeterX(view.dotsPerMeterX);
    image.setDotsPerMeterY(view.dotsPerMeterY);
    return image;
}

}  // namespace lumivane
