#include "raster/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <vector>

#include "raster/ParallelWork.h"
#include "raster/RowPacking.h"


namespace lumivane {
namespace {

// Bytes per band of rows: small enough that bands keep every thread busy
// and a band's rows stay in cache, large enough that restarting the
// compressor's window at each band costs little.
constexpr std::size_t kBandBytes = std::size_t{1} << 20;
// The pictures are runs of equal pixels along diagonal, curved or straight
// band edges. Unfiltered, deflate's level 6 packs them as small as Qt's
// writer does (which tries every filter), and lower levels give up much of
// that: level 5 makes a third more, level 4 twice as much.
constexpr int kLevel = 6;
constexpr int kWindowBits = 15;
constexpr int kMemLevel = 8;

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
    uLong crc = crc32(0L, head + 4, 4);
    for (const Piece& p : pieces) {
        if (p.size == 0) continue;
        crc = crc32_z(crc, p.data, p.size);
        if (!sink(p.data, p.size)) return false;
    }
    unsigned char tail[4];
    put32(tail, static_cast<std::uint32_t>(crc));
    return sink(tail, sizeof tail);
}


struct Band {
    std::int32_t firstRow = 0;
    std::int32_t rows = 0;
    std::vector<unsigned char> deflated;  // a flushed part of the stream; the last part ends it
    uLong adler = 1;                      // Adler-32 of the band's raw rows
    std::size_t rawBytes = 0;
    bool ok = false;
};

void compressBand(const PixelImageView& picture, Band& band, bool last) {
    // Reused by each thread from band to band: fresh memory for every band
    // would cost a page fault every few kilobytes.
    thread_local std::vector<unsigned char> rows;
    thread_local std::vector<unsigned char> out;
    // Each row: its filter type (0, none), then its pixels.
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 3 + 1;
    rows.resize(rowBytes * static_cast<std::size_t>(band.rows));
    for (std::int32_t r = 0; r < band.rows; ++r) {
        unsigned char* to = rows.data() + static_cast<std::size_t>(r) * rowBytes;
        to[0] = 0;
        packRow24(picture.row(band.firstRow + r), picture.width, to + 1, PackedOrder::RedGreenBlue);
    }
    band.rawBytes = rows.size();
    band.adler = adler32_z(1L, rows.data(), rows.size());

    z_stream z{};
    if (deflateInit2(&z, kLevel, Z_DEFLATED, -kWindowBits, kMemLevel, Z_DEFAULT_STRATEGY) != Z_OK) return;
    out.resize(deflateBound(&z, rows.size()) + 16);
    z.next_in = rows.data();
    z.avail_in = static_cast<uInt>(rows.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    // A sync flush ends the part on a byte boundary without ending the
    // stream, so the next band's part follows it directly.
    const int status = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    // Output space left over shows that the flush is complete.
    band.ok = last ? status == Z_STREAM_END : status == Z_OK && z.avail_in == 0 && z.avail_out > 0;
    band.deflated.assign(out.begin(), out.end() - z.avail_out);
    deflateEnd(&z);
}

}  // namespace

bool writePng(const PixelImageView& picture, const ByteSink& sink, const PngOptions& options) {
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 3 + 1;
    // One band's rows go to zlib in one call, whose counts are 32-bit.
    if (rowBytes > std::numeric_limits<uInt>::max() / 2) return false;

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
    forEachIndex(bands.size(), options.threads,
                 [&](std::size_t i) { compressBand(picture, bands[i], i + 1 == bands.size()); });

    // zlib's two-byte header for a 32 KiB window and the default level, and
    // the Adler-32 of all raw rows at the end.
    const unsigned char zlibHeader[2] = {0x78, 0x9c};
    uLong adler = 1;
    for (const Band& band : bands) {
        if (!band.ok) return false;
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rawBytes));
    }
    unsigned char trailer[4];
    put32(trailer, static_cast<std::uint32_t>(adler));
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
