#include "raster/BmpWriter.h"

#include "raster/RowPacking.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>


namespace lumivane {
namespace {

constexpr std::size_t kHeaderBytes = 14 + 40;
// Rows are converted into a buffer of about this size, small enough to stay in cache.
constexpr std::size_t kBandBytes = std::size_t{1} << 19;
// Qt's writer states 72 dpi for an image that has no resolution.
constexpr std::int32_t kDefaultDotsPerMeter = 2834;

std::size_t paddedRowBytes(const PixelImageView& image) { return (static_cast<std::size_t>(image.width) * 3 + 3) & ~std::size_t{3}; }

std::uint64_t fileBytes(const PixelImageView& image) {
    return kHeaderBytes + static_cast<std::uint64_t>(paddedRowBytes(image)) * static_cast<std::uint64_t>(image.height);
}

void put16(unsigned char*& at, std::uint16_t v) {
    at[0] = static_cast<unsigned char>(v);
    at[1] = static_cast<unsigned char>(v >> 8);
    at += 2;
}

void put32(unsigned char*& at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
    at += 4;
}

std::array<unsigned char, kHeaderBytes> header(const PixelImageView& image) {
    std::array<unsigned char, kHeaderBytes> bytes{};
    unsigned char* at = bytes.data();
    const auto dotsPerMeter = [](int dpm) { return static_cast<std::uint32_t>(dpm ? dpm : kDefaultDotsPerMeter); };
    // File header.
    *at++ = 'B';
    *at++ = 'M';
    put32(at, static_cast<std::uint32_t>(fileBytes(image)));
    put32(at, 0);  // two reserved words
    put32(at, kHeaderBytes);
    // Info header: bottom-up rows, one plane, 24 bits, no compression, no palette.
    put32(at, 40);
    put32(at, static_cast<std::uint32_t>(image.width));
    put32(at, static_cast<std::uint32_t>(image.height));
    put16(at, 1);
    put16(at, 24);
    put32(at, 0);
    put32(at, static_cast<std::uint32_t>(paddedRowBytes(image) * static_cast<std::size_t>(image.height)));
    put32(at, dotsPerMeter(image.dotsPerMeterX));
    put32(at, dotsPerMeter(image.dotsPerMeterY));
    put32(at, 0);
    put32(at, 0);
    return bytes;
}


}  // namespace

bool canWriteBmp24(const PixelImageView& image) {
    return image.pixels != nullptr && image.width > 0 && image.height > 0 &&
           fileBytes(image) <= std::numeric_limits<std::uint32_t>::max();
}

bool writeBmp24(const PixelImageView& image, const ByteSink& sink) {
    if (!canWriteBmp24(image)) return false;
    const auto head = header(image);
    if (!sink(head.data(), head.size())) return false;

    const std::size_t rowBytes = paddedRowBytes(image);
    const std::size_t bandRows = std::max<std::size_t>(1, kBandBytes / rowBytes);
    // Zeroed once: the padding bytes at each row's end are never written again.
    std::vector<unsigned char> band(bandRows * rowBytes, 0);
    for (int y = image.height - 1; y >= 0;) {
        std::size_t rows = 0;
        for (; rows < bandRows && y >= 0; ++rows, --y) {
            packRow24(image.row(y), image.width, band.data() + rows * rowBytes, PackedOrder::BlueGreenRed);
        }
        if (!sink(band.data(), rows * rowBytes)) return false;
    }
    return true;
}

}  // namespace lumivane
