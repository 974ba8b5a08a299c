/*
 * Decodes bitmap and PNG bytes held in memory into one common picture form, rows top first, so
 * that tests can compare pixels whatever the file format. The readers check the headers before
 * they trust an offset or a size, and they stop at the first mismatch. A mismatch comes back as a
 * result whose problem text is set and whose size and pixels are empty, so a caller asks ok()
 * before it looks at pixels. The two file functions load the bytes and pass them to the matching
 * reader.
 */
#pragma once
// Picture files read back without the project's writers and without any
// image library: a 24-bit bitmap by its header's fields, a PNG file chunk by
// chunk with every checksum checked and its stream inflated with zlib. Each
// reader is strict: what a decoder could read but the writers never write
// is reported as a problem, so a slip in a header shows.
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/FileBytes.h"

namespace lumivane::test {

struct ImageFile {
    std::string problem;  // empty when the file was read
    int width = 0;
    int height = 0;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
    std::vector<std::uint32_t> words;  // 0xffRRGGBB, rows top first

    bool ok() const { return problem.empty(); }
    // Does no bounds check: x must lie in 0..width-1 and y in 0..height-1, and the read must have
    // succeeded, since a failed one holds no words.
    std::uint32_t at(int x, int y) const { return words[static_cast<std::size_t>(y) * width + x]; }
};

namespace image_files {

// Each byte is widened to unsigned before the shift; a byte of 0x80 or more shifted by 24 as a
// plain int would reach the sign bit.
inline std::uint32_t little32(const unsigned char* at) {
    return std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 | std::uint32_t{at[3]} << 24;
}
inline std::uint16_t little16(const unsigned char* at) { return static_cast<std::uint16_t>(at[0] | at[1] << 8); }
inline std::uint32_t big32(const unsigned char* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

// Starts from a fresh ImageFile, so whatever a reader had filled in before the failure is dropped.
inline ImageFile failed(std::string problem) {
    ImageFile f;
    f.problem = std::move(problem);
    return f;
}

// The Paeth predictor, as PNG files use it for their fifth row filter.
inline int paeth(int a, int b, int c) {
    const int p = a + b - c;
    // The distances of p from a, b and c. With a=10, b=20, c=15, p is 15 and the distances are 5,
    // 5 and 0, so c is chosen. On a tie a wins over b and b over c, an order the encoder shares;
    // another order would decode wrong bytes.
    const int pa = p > a ? p - a : a - p, pb = p > b ? p - b : b - p, pc = p > c ? p - c : c - p;
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

}  // namespace image_files

// A Windows bitmap of 24 bits a pixel, as the bitmap writer and Qt's write it:
// a 14-byte file header and a 40-byte info header, bottom row first, rows
// padded with zeros to four bytes, no compression and no palette.
inline ImageFile readBmp(const std::string& bytes) {
    using namespace image_files;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    // Must come before the field reads below, which go up to offset 53 without further checks.
    if (bytes.size() < 54) return failed("shorter than its headers");
    if (b[0] != 'B' || b[1] != 'M') return failed("no BM signature");
    if (little32(b + 2) != bytes.size()) return failed("file size " + std::to_string(little32(b + 2)));
    if (little32(b + 6) != 0) return failed("reserved words set");
    if (little32(b + 10) != 54) return failed("pixels at " + std::to_string(little32(b + 10)));
    if (little32(b + 14) != 40) return failed("info header of " + std::to_string(little32(b + 14)));
    const auto width = static_cast<std::int32_t>(little32(b + 18));
    const auto height = static_cast<std::int32_t>(little32(b + 22));
    // A negative height, which marks a top-down bitmap, is refused here, so the row arithmetic
    // below can count on bottom-up rows.
    if (width <= 0 || height <= 0) return failed("size " + std::to_string(width) + "x" + std::to_string(height));
    if (little16(b + 26) != 1 || little16(b + 28) != 24) return failed("not one plane of 24 bits");
    if (little32(b + 30) != 0) return failed("compressed");
    // Rounds up to a multiple of four: a width of 5 gives 15 bytes of pixels and a row of 16.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    if (little32(b + 34) != rowBytes * static_cast<std::size_t>(height)) return failed("image size field");
    if (little32(b + 46) != 0 || little32(b + 50) != 0) return failed("palette counts set");
    // Guards the pixel loop: with the exact length known, no row can reach past the end of the
    // bytes.
    if (bytes.size() != 54 + rowBytes * static_cast<std::size_t>(height)) return failed("pixel bytes");
    ImageFile f;
    f.width = width;
    f.height = height;
    f.dotsPerMeterX = static_cast<int>(little32(b + 38));
    f.dotsPerMeterY = static_cast<int>(little32(b + 42));
    f.words.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Row 0 of the result is the last one stored: with a height of 3, y=0 reads stored row 2.
        const unsigned char* row = b + 54 + rowBytes * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = row + 3 * x;
            // The file stores blue, green, red, so p[2] is the red byte.
            f.words[static_cast<std::size_t>(y) * width + x] = 0xff000000u | std::uint32_t{p[2]} << 16 |
                                                                std::uint32_t{p[1]} << 8 | p[0];
        }
        for (std::size_t pad = static_cast<std::size_t>(width) * 3; pad < rowBytes; ++pad)
            if (row[pad] != 0) return failed("padding not zero in row " + std::to_string(y));
    }
    return f;
}

// A PNG file of 8-bit RGB pixels without interlacing, any filter on any row.
inline ImageFile readPng(const std::string& bytes) {
    using namespace image_files;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || std::memcmp(b, signature, 8) != 0) return failed("no PNG signature");
    ImageFile f;
    std::vector<unsigned char> stream;
    bool ended = false;
    for (std::size_t at = 8; at < bytes.size();) {
        // 12 is what a chunk takes besides its data: four bytes each for length, type and
        // checksum.
        if (at + 12 > bytes.size()) return failed("a chunk cut short");
        const std::uint32_t size = big32(b + at);
        if (at + 12 + size > bytes.size()) return failed("a chunk longer than the file");
        const std::string type(reinterpret_cast<const char*>(b + at + 4), 4);
        const unsigned char* data = b + at + 8;
        // The checksum covers the type and the data but not the length, hence the start at at + 4
        // and the size + 4.
        if (big32(data + size) != crc32(0L, b + at + 4, size + 4)) return failed("bad checksum on " + type);
        if (type == "IHDR") {
            if (size != 13) return failed("IHDR of " + std::to_string(size));
            f.width = static_cast<int>(big32(data));
            f.height = static_cast<int>(big32(data + 4));
            if (data[8] != 8 || data[9] != 2 || data[10] != 0 || data[11] != 0 || data[12] != 0)
                return failed("not 8-bit RGB without interlacing");
        } else if (type == "pHYs") {
            if (size != 9 || data[8] != 1) return failed("pHYs not in metres");
            f.dotsPerMeterX = static_cast<int>(big32(data));
            f.dotsPerMeterY = static_cast<int>(big32(data + 4));
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so their data is joined in
            // file order and inflated after the loop.
            stream.insert(stream.end(), data, data + size);
        } else if (type == "IEND") {
            // Sets a flag without leaving the loop, so anything after IEND must still be a whole
            // chunk with a good checksum.
            ended = true;
        }
        at += 12 + size;
    }
    if (!ended) return failed("no IEND");
    // Also catches a file without IHDR, whose size is still 0, and a dimension too large for int,
    // which turns negative.
    if (f.width <= 0 || f.height <= 0) return failed("no size");
    const std::size_t rowBytes = static_cast<std::size_t>(f.width) * 3;
    // Each row has a filter byte before its pixels. The one spare byte at the end exposes a stream
    // that is too long: a 2x2 picture needs 14 bytes, the buffer holds 15, and a count other than
    // 14 is refused below.
    std::vector<unsigned char> raw((rowBytes + 1) * static_cast<std::size_t>(f.height) + 1);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, stream.data(), static_cast<uLong>(stream.size())) != Z_OK)
        return failed("the stream does not inflate");
    if (rawSize != raw.size() - 1) return failed("inflated to " + std::to_string(rawSize) + " bytes");
    // The row above the first counts as zeros, which the filters that look upwards rely on.
    std::vector<unsigned char> previous(rowBytes, 0), row(rowBytes);
    f.words.resize(static_cast<std::size_t>(f.width) * static_cast<std::size_t>(f.height));
    for (int y = 0; y < f.height; ++y) {
        const unsigned char* in = raw.data() + static_cast<std::size_t>(y) * (rowBytes + 1);
        const int filter = in[0];
        if (filter > 4) return failed("filter " + std::to_string(filter));
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // The neighbours are whole pixels away, three bytes back, and come from decoded rows,
            // not from the filtered input; left of the first pixel they are 0.
            const int a = i >= 3 ? row[i - 3] : 0, up = previous[i], c = i >= 3 ? previous[i - 3] : 0;
            const int predicted = filter == 0   ? 0
                                  : filter == 1 ? a
                                  : filter == 2 ? up
                                  : filter == 3 ? (a + up) / 2
                                                : paeth(a, up, c);
            // The sum wraps modulo 256, as the filters require: 250 + 10 gives 4.
            row[i] = static_cast<unsigned char>(in[1 + i] + predicted);
        }
        for (int x = 0; x < f.width; ++x)
            f.words[static_cast<std::size_t>(y) * f.width + x] = 0xff000000u | std::uint32_t{row[3 * x]} << 16 |
                                                                  std::uint32_t{row[3 * x + 1]} << 8 | row[3 * x + 2];
        previous = row;
    }
    return f;
}

// The whole file is loaded first, because the reader compares the size fields with the full
// length.
inline ImageFile readBmpFile(const std::filesystem::path& path) { return readBmp(readBytes(path)); }
inline ImageFile readPngFile(const std::filesystem::path& path) { return readPng(readBytes(path)); }

}  // namespace lumivane::test
