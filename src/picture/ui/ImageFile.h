#pragma once
#include <QImage>
#include <string>

#include "picture/PictureFile.h"

namespace lumivane {

// Writes an image as a picture file (writePictureFile), the image taken as
// RGB32 pixels.
Status saveImageFile(const QImage& image, const std::string& path, PictureFormat format,
                     unsigned threads = hardwareThreads());

}  // namespace lumivane
