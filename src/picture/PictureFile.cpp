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
    const bool bmp = format == PictureFormat::Bmp;
    const std::string unwritable = std::string("the image could not be written as ") + (bmp ? "BMP" : "PNG");
    if (!picture.pixels || (bmp && !canWriteBmp24(picture))) return unwritable;
    ReplacingFile out(path);
    if (!out.file()) return out.error().message();
    const ByteSink sink = [&out](const unsigned char* bytes, std::size_t count) {
        return std::fwrite(bytes, 1, count, out.file()) == count;
    };
    errno = 0;
    const bool written = bmp ? writeBmp24(picture, sink) : writePng(picture, sink, {.threads = threads});
    if (!written) return systemReason(unwritable.c_str());
    if (!out.finish() || !out.replace()) return out.error().message();
    return std::nullopt;
}

}  // namespace lumivane
