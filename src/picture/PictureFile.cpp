#include "picture/PictureFile.h"

#include <cerrno>
#include <cstring>

#include "files/FileNames.h"
#include "files/ReplacingFile.h"
#include "raster/BmpWriter.h"
#include "raster/PngWriter.h"

namespace lumivane {
namespace {

// The system's reason for the last failure, or `otherwise` when it gave none.
std::string systemReason(const char* otherwise) { return errno != 0 ? std::strerror(errno) : otherwise; }

// How much of a picture file is written before it is handed on to the disk.
constexpr std::size_t kWriteOutBytes = std::size_t{4} << 20;

}  // namespace

std::optional<PictureFormat> pictureFormatOfName(std::string_view name) {
    if (endsWithNoCase(name, ".bmp")) return PictureFormat::Bmp;
    if (endsWithNoCase(name, ".png")) return PictureFormat::Png;
    return std::nullopt;
}

Status writePictureFile(const PixelImageView& picture, const std::string& path, PictureFormat format,
                        unsigned threads, WorkProgress* work) {
    return writePictureFile(bandsOf(picture), path, format, threads, work);
}

Status writePictureFile(const PictureBands& picture, const std::string& path, PictureFormat format,
                        unsigned threads, WorkProgress* work) {
    const bool bmp = format == PictureFormat::Bmp;
    const std::string unwritable = std::string("the image could not be written as ") + (bmp ? "BMP" : "PNG");
    if (picture.isEmpty() || (bmp && !canWriteBmp24(picture))) return Failure{unwritable};
    const auto stopped = [work] { return work && work->stopRequested(); };
    ReplacingFile out(path);
    if (!out.file()) return Failure{out.error().message()};
    // A bitmap's bytes are written as they are made, three a pixel: they tell how far it is.
    const double bitmapBytes = 3.0 * picture.width * picture.height;
    double sent = 0;
    // Bands may be written from other threads, each with its own errno:
    // the reason of the first failed write is kept here. The bands are
    // written one after another, never at once.
    int writeError = 0;
    std::size_t unsent = 0;
    const ByteSink sink = [&](const unsigned char* bytes, std::size_t count) {
        if (stopped()) return false;
        if (bmp && work) work->report(static_cast<float>((sent += static_cast<double>(count)) / bitmapBytes));
        errno = 0;
        const bool written = std::fwrite(bytes, 1, count, out.file()) == count;
        if (!written && writeError == 0) writeError = errno;
        // A large picture goes to the disk a few megabytes at a time while
        // the rest is drawn, rather than all at once when it is complete.
        if (written && (unsent += count) >= kWriteOutBytes) {
            out.startWritingOut();
            unsent = 0;
        }
        return written;
    };
    errno = 0;
    const bool written = bmp ? writeBmp24Bands(picture, sink, threads)
                             : writePngBands(picture, sink, {.threads = threads, .work = work});
    if (stopped()) return Failure{};
    if (!written) {
        if (writeError != 0) errno = writeError;
        return Failure{systemReason(unwritable.c_str())};
    }
    if (!out.finish()) return Failure{out.error().message()};
    // The last moment to leave no file.
    if (stopped()) return Failure{};
    if (!out.replace()) return Failure{out.error().message()};
    return {};
}

}  // namespace lumivane
