#include "raster/PngWriter.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <new>
#include <string_view>
#include <vector>

#include "raster/BandMemory.h"
#include "raster/PictureDeflate.h"
#include "raster/RowPacking.h"

namespace lumivane {
namespace {

// Bytes per band of rows: small enough that bands keep every thread busy
// and a band's rows stay in cache, large enough that restarting the
// compressor's window at each band costs little.
constexpr std::size_t kBandBytes = std::size_t{1} << 20;

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

void put32(unsigned char* at, std::uint32_t v) {
    at[0] = static_cast<unsigned char>(v >> 24);
    at[1] = static_cast<unsigned char>(v >> 16);
    at[2] = static_cast<unsigned char>(v >> 8);
    at[3] = static_cast<unsigned char>(v);
}

struct Piece {
    const unsigned char* data;
    std::size_t size;
};

// A chunk whose data are the pieces one after the other.
bool writeChunk(const ByteSink& sink, std::string_view type, std::initializer_list<Piece> pieces) {
    std::size_t size = 0;
    for (const Piece& p : pieces) size += p.size;
    unsigned char head[8];
    put32(head, static_cast<std::uint32_t>(size));
    std::memcpy(head + 4, type.data(), 4);
    if (!sink(head, sizeof head)) return false;
    std::uint32_t crc = libdeflate_crc32(0, head + 4, 4);
    for (const Piece& p : pieces) {
        if (p.size == 0) continue;
        crc = libdeflate_crc32(crc, p.data, p.size);
        if (!sink(p.data, p.size)) return false;
    }
    unsigned char tail[4];
    put32(tail, crc);
    return sink(tail, sizeof tail);
}


// The Adler-32 of two pieces of data one after the other, from each
// piece's own and the second's length: the first sum adds up, and every
// byte of the second adds the first piece's sum (less the starting 1) to
// the second sum once more.
std::uint32_t adlerOfBoth(std::uint32_t first, std::uint32_t second, std::size_t secondLength) {
    constexpr std::uint64_t kModulus = 65521;
    const std::uint64_t a1 = first & 0xffff, b1 = first >> 16;
    const std::uint64_t a2 = second & 0xffff, b2 = second >> 16;
    const std::uint64_t a = (a1 + a2 + kModulus - 1) % kModulus;
    const std::uint64_t b = (b1 + b2 + (secondLength % kModulus) * ((a1 + kModulus - 1) % kModulus)) % kModulus;
    return static_cast<std::uint32_t>(b << 16 | a);
}

struct Band {
    std::int32_t firstRow = 0;
    std::int32_t rows = 0;
    std::vector<unsigned char> deflated;  // a flushed part of the stream; the last part ends it
    std::uint32_t adler = 1;              // Adler-32 of the band's raw rows
    std::size_t rawBytes = 0;
    bool ok = false;
};

void compressBand(const PixelImageView& rowsOfBand, Band& band, bool last) {
    // Reused by each thread from band to band: fresh memory for every band
    // would cost a page fault every few kilobytes.
    thread_local BandMemory rowMemory;
    // Each row: its filter type (0, none), then its pixels.
    const std::size_t rowBytes = static_cast<std::size_t>(rowsOfBand.width) * 3 + 1;
    const std::size_t rawBytes = rowBytes * static_cast<std::size_t>(band.rows);
    auto* rows = static_cast<unsigned char*>(rowMemory.bytes(rawBytes));
    if (!rows) return;
    for (std::int32_t r = 0; r < band.rows; ++r) {
        unsigned char* to = rows + static_cast<std::size_t>(r) * rowBytes;
        to[0] = 0;
        packRow24(rowsOfBand.row(r), rowsOfBand.width, to + 1, PackedOrder::RedGreenBlue);
    }
    band.rawBytes = rawBytes;
    band.adler = libdeflate_adler32(1, rows, rawBytes);
    band.deflated.clear();
    deflatePackedRows({rows, rowsOfBand.width, band.rows}, last, band.deflated);
    band.ok = true;
}

}  // namespace

bool writePng(const PixelImageView& picture, const ByteSink& sink, const PngOptions& options) {
    return picture.pixels != nullptr && writePngBands(bandsOf(picture), sink, options);
}

bool writePngBands(const PictureBands& picture, const ByteSink& sink, const PngOptions& options) {
    if (picture.isEmpty()) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 3 + 1;
    // A PNG's sides are 31-bit; a row must also fit in memory with its band.
    if (picture.width > std::numeric_limits<std::int32_t>::max() / 4) return false;

    if (!sink(kSignature.data(), kSignature.size())) return false;
    unsigned char header[13];
    put32(header, static_cast<std::uint32_t>(picture.width));
    put32(header + 4, static_cast<std::uint32_t>(picture.height));
    header[8] = 8;   // bits per sample
    header[9] = 2;   // RGB
    header[10] = 0;  // deflate
    header[11] = 0;  // filter method 0: each row names its filter (here none)
    header[12] = 0;  // not interlaced
    if (!writeChunk(sink, "IHDR", {{header, sizeof header}})) return false;
    if (picture.dotsPerMeterX > 0 && picture.dotsPerMeterY > 0) {
        unsigned char phys[9];
        put32(phys, static_cast<std::uint32_t>(picture.dotsPerMeterX));
        put32(phys + 4, static_cast<std::uint32_t>(picture.dotsPerMeterY));
        phys[8] = 1;  // the unit is the metre
        if (!writeChunk(sink, "pHYs", {{phys, sizeof phys}})) return false;
    }

    // Bands depend on the picture alone, never on the thread count, so the
    // file is the same however many threads compress it.
    const auto bandRows = static_cast<std::int32_t>(std::max<std::size_t>(1, kBandBytes / rowBytes));
    std::vector<Band> bands;
    for (std::int32_t y = 0; y < picture.height; y += bandRows) {
        Band& band = bands.emplace_back();
        band.firstRow = y;
        band.rows = std::min(bandRows, picture.height - y);
    }
    std::atomic<std::size_t> compressed{0};
    picture.forEach(bandRows, false, options.threads, [&](std::size_t i, const PixelImageView& rows) {
        // A band that could not be drawn, or is not wanted any more, is not done.
        if (!rows.pixels || (options.work && options.work->stopRequested())) return;
        // The helper threads have no one to hand an exception to: a band
        // that runs out of memory is simply not done.
        try {
            compressBand(rows, bands[i], i + 1 == bands.size());
        } catch (const std::bad_alloc&) {
            bands[i].ok = false;
        }
        if (options.work) options.work->report(static_cast<float>(++compressed) / static_cast<float>(bands.size()));
    });

    // zlib's two-byte header for a 32 KiB window and the default level, and
    // the Adler-32 of all raw rows at the end.
    const unsigned char zlibHeader[2] = {0x78, 0x9c};
    std::uint32_t adler = 1;
    for (const Band& band : bands) {
        if (!band.ok) return false;
        adler = adlerOfBoth(adler, band.adler, band.rawBytes);
    }
    unsigned char trailer[4];
    put32(trailer, adler);
    // One IDAT chunk a band, the stream's header before the first and its check after the last.
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const Piece head = i == 0 ? Piece{zlibHeader, sizeof zlibHeader} : Piece{nullptr, 0};
        const Piece tail = i + 1 == bands.size() ? Piece{trailer, sizeof trailer} : Piece{nullptr, 0};
        if (!writeChunk(sink, "IDAT", {head, {bands[i].deflated.data(), bands[i].deflated.size()}, tail}))
            return false;
    }
    return writeChunk(sink, "IEND", {});
}

}  // namespace lumivane
