// The PNG writer read back without any PNG library: chunk by chunk, each
// checksum checked, the stream inflated with zlib and compared with the
// pixels; the same bytes for every thread count; a failing sink stops it.
#include "raster/PngWriter.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

namespace lumivane {
namespace {

// Keeps what it is given; fails once it would hold more than `limit` bytes.
struct VectorSink {
    std::vector<unsigned char> bytes;
    std::size_t limit = SIZE_MAX;
    ByteSink sink() {
        return [this](const unsigned char* data, std::size_t count) {
            if (bytes.size() + count > limit) return false;
            bytes.insert(bytes.end(), data, data + count);
            return true;
        };
    }
};

struct Picture {
    std::vector<std::uint32_t> pixels;
    std::int32_t width, height, stride;
    int dpmX = 0, dpmY = 0;
    PixelImageView view() const {
        return {reinterpret_cast<const unsigned char*>(pixels.data()), width, height,
                static_cast<std::ptrdiff_t>(stride) * 4, dpmX, dpmY};
    }
};

// Every channel of every pixel different, so a swapped channel, row or
// column shows; a stride wider than the row, whose extra pixels must not show.
Picture patterned(std::int32_t width, std::int32_t height) {
    Picture p{{}, width, height, width + 3};
    p.dpmX = 3780;
    p.dpmY = 5905;
    p.pixels.assign(static_cast<std::size_t>(p.stride) * height, 0xdeadbeefu);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            p.pixels[y * p.stride + x] = 0xff000000u | ((x * 7 + y) & 255) << 16 | ((y * 13 + x * 3) & 255) << 8 |
                                         ((x ^ y) & 255);
    return p;
}

std::uint32_t get32(const unsigned char* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

struct Decoded {
    std::string chunkTypes;  // each type followed by a space, IDATs once
    std::int32_t width = 0, height = 0, dpmX = 0, dpmY = 0;
    std::vector<unsigned char> raw;  // the inflated rows, filter bytes included
};

// Reads the file as a decoder would, failing the test on a bad checksum.
Decoded decode(const std::vector<unsigned char>& file) {
    Decoded d;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_EQ(std::memcmp(file.data(), signature, 8), 0);
    std::vector<unsigned char> stream;
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t size = get32(&file[at]);
        const std::string type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        const unsigned char* data = &file[at + 8];
        EXPECT_EQ(get32(data + size), crc32(0L, &file[at + 4], size + 4)) << type;
        if (type != "IDAT" || d.chunkTypes.find("IDAT") == std::string::npos) d.chunkTypes += type + " ";
        if (type == "IHDR") {
            d.width = static_cast<std::int32_t>(get32(data));
            d.height = static_cast<std::int32_t>(get32(data + 4));
            EXPECT_EQ(std::vector<unsigned char>(data + 8, data + 13), (std::vector<unsigned char>{8, 2, 0, 0, 0}));
        } else if (type == "pHYs") {
            d.dpmX = static_cast<std::int32_t>(get32(data));
            d.dpmY = static_cast<std::int32_t>(get32(data + 4));
        } else if (type == "IDAT") {
            stream.insert(stream.end(), data, data + size);
        }
        at += 12 + size;
    }
    uLongf rawSize = static_cast<uLongf>(d.width) * 3 * d.height + d.height;
    d.raw.resize(rawSize);
    EXPECT_EQ(uncompress(d.raw.data(), &rawSize, stream.data(), stream.size()), Z_OK);  // checks the Adler-32 too
    EXPECT_EQ(rawSize, d.raw.size());
    return d;
}

TEST(PngWriter, DecodesToThePixelsThroughEveryBandAndEveryRowWidth) {
    struct Size { std::int32_t width, height; };
    // From one pixel up; 3840 × 400 spans several bands, 333 × 3500 a last band shorter than the rest.
    const Size sizes[] = {{1, 1}, {2, 3}, {5, 1}, {7, 9}, {333, 3500}, {3840, 400}};
    for (const Size s : sizes) {
        const Picture p = patterned(s.width, s.height);
        VectorSink sink;
        ASSERT_TRUE(writePng(p.view(), sink.sink(), {.threads = 2}));
        const Decoded d = decode(sink.bytes);
        EXPECT_EQ(d.chunkTypes, "IHDR pHYs IDAT IEND ");
        EXPECT_EQ(d.width, s.width);
        EXPECT_EQ(d.height, s.height);
        EXPECT_EQ(d.dpmX, 3780);
        EXPECT_EQ(d.dpmY, 5905);
        std::vector<unsigned char> expected;
        for (std::int32_t y = 0; y < s.height; ++y) {
            expected.push_back(0);  // no filter
            for (std::int32_t x = 0; x < s.width; ++x) {
                const std::uint32_t px = p.pixels[y * p.stride + x];
                expected.insert(expected.end(), {static_cast<unsigned char>(px >> 16),
                                                 static_cast<unsigned char>(px >> 8), static_cast<unsigned char>(px)});
            }
        }
        EXPECT_TRUE(d.raw == expected) << s.width << "x" << s.height;
    }
}

TEST(PngWriter, WritesTheSameBytesOnAnyNumberOfThreads) {
    Picture p = patterned(1500, 1200);  // about five bands
    p.dpmX = p.dpmY = 0;
    VectorSink one;
    ASSERT_TRUE(writePng(p.view(), one.sink(), {.threads = 1}));
    for (const unsigned threads : {0u, 2u, 3u, 16u}) {
        VectorSink many;
        ASSERT_TRUE(writePng(p.view(), many.sink(), {.threads = threads}));
        EXPECT_TRUE(many.bytes == one.bytes) << threads << " threads";
    }
    EXPECT_EQ(decode(one.bytes).chunkTypes, "IHDR IDAT IEND ");  // no resolution, no pHYs
}

TEST(PngWriter, RefusesAnEmptyPictureAndStopsWhenTheSinkFails) {
    VectorSink sink;
    EXPECT_FALSE(writePng({}, sink.sink()));
    const Picture p = patterned(4, 0);
    EXPECT_FALSE(writePng(p.view(), sink.sink()));
    EXPECT_TRUE(sink.bytes.empty());

    const Picture q = patterned(300, 300);
    VectorSink whole;
    ASSERT_TRUE(writePng(q.view(), whole.sink()));
    // Failing at the signature, in a chunk's header, its data or its checksum, or at the end.
    for (const std::size_t limit : {std::size_t{0}, std::size_t{10}, std::size_t{40}, whole.bytes.size() - 6,
                                    whole.bytes.size() - 1}) {
        VectorSink failing;
        failing.limit = limit;
        EXPECT_FALSE(writePng(q.view(), failing.sink(), {.threads = 2})) << limit;
    }
}

}  // namespace
}  // namespace lumivane
