#include "picture/PictureFile.h"

#include <cerrno>
#include <cstring>

#include "design/ReplacingFile.h"
#include "raster/BmpWriter.h"
#include "raster/PngWriter.h"

namespace lumivane {
namespace {

// The system's reason for the last failure, or `otherwise` when it gave none.
std::string systemReason(const char* otherwise) { return errno != 0 ? std::strerror(errno) : otherwise; }

}  // namespace

std::optional<std::string> writePictureFile(const PixelImageView& picture, const std::string& path,
                                            PictureFormat format, unsigned threads) {
    return writePictureFile(bandsOf(picture), path, format, threads);
}

std::optional<std::string> writePictureFile(const PictureBands& picture, const std::string& path,
                                            PictureFormat format, unsigned threads) {
    const bool bmp = format == PictureFormat::Bmp;
    const std::string unwritable = std::string("the image could not be written as ") + (bmp ? "BMP" : "PNG");
    if (picture.isEmpty() || (bmp && !canWriteBmp24(picture))) return unwritable;
    ReplacingFile out(path);
    if (!out.file()) return out.error().message();
    // Bands may be written from other threads, each with its own errno:
    // the reason of the first failed write is kept here.
    int writeError = 0;
    const ByteSink sink = [&out, &writeError](const unsigned char* bytes, std::size_t count) {
        errno = 0;
        const bool written = std::fwrite(bytes, 1, count, out.file()) == count;
        if (!written && writeError == 0) writeError = errno;
        return written;
    };
    errno = 0;
    const bool written = bmp ? writeBmp24Bands(picture, sink, threads) : writePngBands(picture, sink, {.threads = threads});
    if (!written) {
        if (writeError != 0) errno = writeError;
        return systemReason(unwritable.c_str());
    }
    if (!out.finish() || !out.replace()) return out.error().message();
    return std::nullopt;
}

}  // namespace lumivane
