// Whole deflate streams opened at their end and joined into one: zlib, an
// inflater of its own, must read the joined stream as the pieces' data one
// after the other, whatever kinds of blocks the compressor chose.
#include "raster/DeflateJoin.h"

#include <gtest/gtest.h>
#include <libdeflate.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

namespace lumivane {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes deflated(const Bytes& data, int level) {
    libdeflate_compressor* c = libdeflate_alloc_compressor(level);
    Bytes out(libdeflate_deflate_compress_bound(c, data.size()));
    out.resize(libdeflate_deflate_compress(c, data.data(), data.size(), out.data(), out.size()));
    libdeflate_free_compressor(c);
    return out;
}

// Inflates a raw deflate stream that must end exactly at the last byte.
Bytes inflated(const Bytes& stream) {
    z_stream z{};
    EXPECT_EQ(inflateInit2(&z, -15), Z_OK);
    Bytes out(1 << 16);
    Bytes all;
    z.next_in = const_cast<unsigned char*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        status = inflate(&z, Z_NO_FLUSH);
        all.insert(all.end(), out.data(), out.data() + (out.size() - z.avail_out));
    }
    EXPECT_EQ(status, Z_STREAM_END);
    EXPECT_EQ(z.avail_in, 0u);
    inflateEnd(&z);
    return all;
}

// Data of several kinds: noise (stored blocks at level 0, long dynamic
// codes), a few bytes (fixed codes), runs and repeats like a picture's rows.
Bytes sample(int kind, std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes data(size);
    for (std::size_t i = 0; i < size; ++i) {
        switch (kind) {
            case 0: data[i] = static_cast<unsigned char>(random()); break;
            case 1: data[i] = static_cast<unsigned char>("gradient"[i % 8]); break;
            default: data[i] = static_cast<unsigned char>((i / 3000) * 7 + (i % 3 == 0 ? random() % 3 : 0)); break;
        }
    }
    return data;
}

TEST(DeflateJoin, JoinedStreamsInflateToThePiecesInOrder) {
    struct Case {
        int level;
        std::vector<std::pair<int, std::size_t>> pieces;  // kind, size
    };
    const Case cases[] = {
        {0, {{0, 70000}, {1, 10}, {2, 5000}}},                 // stored blocks
        {1, {{1, 3}, {1, 1}, {0, 17}}},                        // fixed codes
        {6, {{2, 1 << 20}, {2, 1 << 20}, {0, 40000}}},         // dynamic codes, many blocks
        {7, {{2, 300000}, {1, 0}, {2, 123457}, {1, 99}}},      // an empty piece among them
        {12, {{0, 5000}, {2, 200000}}},                        // the slowest parsing
    };
    unsigned seed = 1;
    for (const Case& c : cases) {
        Bytes joined;
        Bytes expected;
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            const Bytes data = sample(c.pieces[i].first, c.pieces[i].second, seed++);
            Bytes part = deflated(data, c.level);
            if (i + 1 < c.pieces.size()) {
                ASSERT_TRUE(openDeflateEnd(part)) << "level " << c.level << " piece " << i;
                // A sync flush's mark ends every opened part.
                ASSERT_GE(part.size(), 4u);
                EXPECT_EQ(Bytes(part.end() - 4, part.end()), (Bytes{0, 0, 0xff, 0xff}));
            }
            joined.insert(joined.end(), part.begin(), part.end());
            expected.insert(expected.end(), data.begin(), data.end());
        }
        EXPECT_EQ(inflated(joined), expected) << "level " << c.level;
    }
}

TEST(DeflateJoin, TheEndLiesInTheLastByte) {
    for (int level : {0, 1, 6, 12}) {
        const Bytes part = deflated(sample(2, 50000, 7), level);
        const auto ends = findDeflateEnds(part.data(), part.size());
        ASSERT_TRUE(ends) << level;
        EXPECT_GT(ends->endBit, part.size() * 8 - 8) << level;
        EXPECT_LE(ends->endBit, part.size() * 8) << level;
        EXPECT_LT(ends->finalBlockBit, ends->endBit) << level;
        EXPECT_EQ(part[ends->finalBlockBit / 8] >> (ends->finalBlockBit % 8) & 1, 1) << level;
    }
}

TEST(DeflateJoin, BytesThatAreNoWholeStreamAreLeftAlone) {
    const Bytes whole = deflated(sample(2, 80000, 3), 6);
    std::vector<Bytes> broken{
        {},
        Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)),  // cut short
        {0x07},                    // block type 3 does not exist
        {0x00, 0x05, 0x00, 0x00},  // a stored block whose length and complement disagree
        {0x01, 0x01, 0x00, 0xfe, 0xff},  // a final stored block that ends before its byte
    };
    std::mt19937 random(11);
    Bytes noise(4096);
    for (auto& b : noise) b = static_cast<unsigned char>(random());
    noise[0] &= 0xf8;  // a stored block that is not final, of random length
    broken.push_back(noise);
    for (const Bytes& bytes : broken) {
        Bytes copy = bytes;
        EXPECT_FALSE(findDeflateEnds(bytes.data(), bytes.size())) << bytes.size();
        EXPECT_FALSE(openDeflateEnd(copy));
        EXPECT_EQ(copy, bytes);
    }
}

}  // namespace
}  // namespace lumivane
