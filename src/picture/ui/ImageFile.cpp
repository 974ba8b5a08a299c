/*
 * Brings an image to RGB32 pixels, converting only when it has another format, and passes them to
 * the picture file writer; an image that yields no pixel view returns a Failure before anything is
 * written.
 */
#include "picture/ui/ImageFile.h"

#include "platform/PixelView.h"

namespace lumivane {

Status saveImageFile(const QImage& image, const std::string& path, PictureFormat format, unsigned threads) {
    const QImage pixels = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    const auto view = pixelViewOf(pixels);
    if (!view) return Failure{"there is no picture to write"};
    return writePictureFile(*view, path, format, threads);
}

}  // namespace lumivane
