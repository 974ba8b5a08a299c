#include "raster/BmpWriter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <tmmintrin.h>
#define LUMIVANE_BMP_SHUFFLE 1
#endif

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

// Pixels x.. of a row of 0xffRRGGBB pixels as blue, green, red bytes; four
// pixels make three words, the last few go byte by byte.
void packPixels(const std::uint32_t* from, int x, int width, unsigned char* to) {
    from += x;
    to += 3 * static_cast<std::size_t>(x);
    for (; x + 4 <= width; x += 4, from += 4, to += 12) {
        const std::uint32_t p0 = from[0], p1 = from[1], p2 = from[2], p3 = from[3];
        const std::uint32_t words[3] = {(p0 & 0xffffffu) | (p1 << 24), ((p1 >> 8) & 0xffffu) | (p2 << 16),
                                        ((p2 >> 16) & 0xffu) | (p3 << 8)};
        std::memcpy(to, words, sizeof words);
    }
    for (; x < width; ++x, ++from, to += 3) {
        to[0] = static_cast<unsigned char>(*from);
        to[1] = static_cast<unsigned char>(*from >> 8);
        to[2] = static_cast<unsigned char>(*from >> 16);
    }
}

#ifdef LUMIVANE_BMP_SHUFFLE
// The same with one byte shuffle for four pixels. Each store writes 16
// bytes of which the last 4 are overwritten by the next, so the shuffled
// part stops while a whole store still fits inside the row's own bytes.
__attribute__((target("ssse3"))) void packRowShuffled(const std::uint32_t* from, int width, unsigned char* to) {
    const __m128i dropAlpha = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    int x = 0;
    for (; x + 6 <= width; x += 4) {
        const __m128i quad = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 3 * static_cast<std::size_t>(x)),
                         _mm_shuffle_epi8(quad, dropAlpha));
    }
    packPixels(from, x, width, to);
}

bool hasShuffle() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") != 0;
    }();
    return has;
}
#endif

void packRow(const std::uint32_t* from, int width, unsigned char* to) {
#ifdef LUMIVANE_BMP_SHUFFLE
    if (hasShuffle()) return packRowShuffled(from, width, to);
#endif
    packPixels(from, 0, width, to);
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
            packRow(image.row(y), image.width, band.data() + rows * rowBytes);
        }
        if (!sink(band.data(), rows * rowBytes)) return false;
    }
    return true;
}

}  // namespace lumivane
