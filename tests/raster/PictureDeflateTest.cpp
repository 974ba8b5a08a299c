// The picture rows' deflate coder inflated back with zlib: every kind of
// row a picture has (runs, edges that move, rows like the one above, tiles,
// noise), rows too long for the rows above to be in reach, symbol counts
// skewed enough to need codes cut to deflate's 15 bits, and open bands
// joined into one stream.
#include "raster/PictureDeflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace lumivane {
namespace {

// Rows of `width` pixels, each a filter byte 0 and three bytes a pixel from `colour(x, y)`.
template <typename Colour>
std::vector<unsigned char> packed(int width, int rows, Colour colour) {
    std::vector<unsigned char> bytes;
    for (int y = 0; y < rows; ++y) {
        bytes.push_back(0);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = colour(x, y);
            bytes.insert(bytes.end(), {static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                                       static_cast<unsigned char>(c)});
        }
    }
    return bytes;
}

// Inflates a raw deflate stream; empty when zlib finds it broken or unfinished.
std::vector<unsigned char> inflated(const std::vector<unsigned char>& stream, std::size_t expected) {
    std::vector<unsigned char> out(expected + 64);
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) return {};
    z.next_in = const_cast<unsigned char*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&z, Z_FINISH);
    const std::size_t produced = z.total_out;
    const bool consumedAll = z.avail_in == 0;
    inflateEnd(&z);
    if (result != Z_STREAM_END || !consumedAll) return {};
    out.resize(produced);
    return out;
}

std::vector<unsigned char> deflated(const std::vector<unsigned char>& bytes, int width, int rows, bool last) {
    std::vector<unsigned char> out;
    deflatePackedRows({bytes.data(), width, rows}, last, out);
    return out;
}

TEST(PictureDeflate, InflatesToTheRowsForEveryKindOfPicture) {
    std::mt19937 random(7);
    struct Case {
        std::string name;
        int width, rows;
        std::vector<unsigned char> bytes;
    };
    const auto diagonal = [](int x, int y) { return static_cast<std::uint32_t>(((x + 2 * y) / 9) * 0x010203); };
    const auto rings = [](int x, int y) {
        const int d = (x - 150) * (x - 150) + 3 * (y - 40) * (y - 40);
        return static_cast<std::uint32_t>((d / 400) * 0x0a0b0c);
    };
    const auto tiles = [](int x, int y) { return static_cast<std::uint32_t>(((x % 37) * 5 + (y % 11) * 17) * 0x010101); };
    const auto gradient = [](int x, int y) { return static_cast<std::uint32_t>((x & 255) << 16 | (x / 3) << 8 | y); };
    const Case cases[] = {
        {"one pixel", 1, 1, packed(1, 1, [](int, int) { return 0x123456u; })},
        {"one pixel a row", 1, 40, packed(1, 40, [](int, int y) { return static_cast<std::uint32_t>(y * 3); })},
        {"two pixels", 2, 3, packed(2, 3, [](int x, int y) { return static_cast<std::uint32_t>(x * 0x808080 + y); })},
        {"one colour, runs past the longest match", 700, 30, packed(700, 30, [](int, int) { return 0x406080u; })},
        {"edges moving two pixels a row", 300, 120, packed(300, 120, diagonal)},
        {"rings", 300, 80, packed(300, 80, rings)},
        {"tiles", 333, 50, packed(333, 50, tiles)},
        {"a gradient like the row above", 640, 60, packed(640, 60, gradient)},
        {"noise", 257, 130, packed(257, 130, [&](int, int) { return static_cast<std::uint32_t>(random()); })},
        {"rows longer than the window", 12000, 4, packed(12000, 4, diagonal)},
    };
    for (const Case& c : cases) {
        for (const bool last : {true, false}) {
            std::vector<unsigned char> stream = deflated(c.bytes, c.width, c.rows, last);
            // An open band is ended here by an empty final block, as the next band would end it.
            if (!last) stream.insert(stream.end(), {0x03, 0x00});
            EXPECT_TRUE(inflated(stream, c.bytes.size()) == c.bytes) << c.name << (last ? "" : ", left open");
        }
    }
}

TEST(PictureDeflate, OpenBandsFollowedByTheLastInflateAsOneStream) {
    const auto colour = [](int x, int y) { return static_cast<std::uint32_t>(((x * x + y * 7) / 50) * 0x030507); };
    const int width = 500;
    std::vector<unsigned char> whole, stream;
    for (int band = 0; band < 4; ++band) {
        const auto bytes = packed(width, 25, [&](int x, int y) { return colour(x, y + 25 * band); });
        whole.insert(whole.end(), bytes.begin(), bytes.end());
        const auto part = deflated(bytes, width, 25, band == 3);
        stream.insert(stream.end(), part.begin(), part.end());
    }
    EXPECT_TRUE(inflated(stream, whole.size()) == whole);
}

TEST(PictureDeflate, CodesForVeryRareBytesStayWithinFifteenBits) {
    // Byte i comes about 1.6^i times, in random order: a plain Huffman code
    // would give the rarest bytes codes of more than 15 bits.
    std::vector<unsigned char> bytes{0};  // the filter byte
    std::uint64_t count = 1, previous = 1;
    for (unsigned char b = 1; b <= 24 && bytes.size() < 60000; ++b) {
        bytes.insert(bytes.end(), count, b);
        const std::uint64_t next = count + previous;
        previous = count;
        count = next;
    }
    std::mt19937 random(3);
    std::shuffle(bytes.begin() + 1, bytes.end(), random);
    const int width = static_cast<int>((bytes.size() - 1) / 3);
    bytes.resize(1 + 3 * static_cast<std::size_t>(width));
    EXPECT_TRUE(inflated(deflated(bytes, width, 1, true), bytes.size()) == bytes);
}

}  // namespace
}  // namespace lumivane
