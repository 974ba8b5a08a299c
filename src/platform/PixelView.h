#pragma once
#include <QImage>
#include <optional>

#include "raster/BmpWriter.h"

namespace lumivane {

// The pixels of an RGB32 image as the core's encoders read them; nothing for
// an empty image or any other format.
std::optional<PixelImageView> pixelViewOf(const QImage& image);

}  // namespace lumivane
