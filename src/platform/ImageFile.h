#pragma once
#include <QImage>
#include <optional>
#include <string>

#include "raster/ParallelWork.h"

namespace lumivane {

// Writes an image as a file in the given format ("BMP" writes a 24-bit
// Windows bitmap, "PNG" a PNG, compressed on up to `threads` threads). The
// file appears whole or not at all: it is written beside the target and
// renamed over it when complete. Returns why it could not be written.
std::optional<std::string> saveImageFile(const QImage& image, const std::string& path, const char* format,
                                         unsigned threads = hardwareThreads());

}  // namespace lumivane
