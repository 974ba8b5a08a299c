/*
 * Describes an RGB32 image's pixels without copying them: the pointer leads into the image, which
 * must outlive the view.
 */
#include "platform/PixelView.h"

namespace lumivane {

std::optional<PixelImageView> pixelViewOf(const QImage& image) {
    if (image.isNull() || image.format() != QImage::Format_RGB32) return std::nullopt;
    return PixelImageView{image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                          image.dotsPerMeterX(), image.dotsPerMeterY()};
}

}  // namespace lumivane
