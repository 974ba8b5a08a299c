#include "raster/DeflateJoin.h"

#include <array>
#include <cstdint>

namespace lumivane {
namespace {

constexpr int kMaxCodeBits = 15;

// Bits from the lowest of each byte up, as deflate packs them; reads past
// the end give zeros and are caught by overrun().
class BitReader {
public:
    BitReader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    std::uint32_t peek(int count) {
        fill();
        return static_cast<std::uint32_t>(buffer_ & ((std::uint64_t{1} << count) - 1));
    }
    void skip(int count) {
        buffer_ >>= count;
        held_ -= count;
        position_ += static_cast<std::size_t>(count);
    }
    std::uint32_t take(int count) {
        const std::uint32_t bits = peek(count);
        skip(count);
        return bits;
    }
    // To the next byte boundary.
    void align() { skip(static_cast<int>((8 - position_ % 8) % 8)); }
    std::size_t position() const { return position_; }
    bool overrun() const { return position_ > size_ * 8; }
    // Whole bytes at a byte boundary, as a stored block holds them.
    void skipBytes(std::size_t count) {
        buffer_ = 0;
        held_ = 0;
        position_ += count * 8;
        next_ = position_ / 8;
    }

private:
    void fill() {
        while (held_ <= 56) {
            const std::uint64_t byte = next_ < size_ ? data_[next_] : 0;
            buffer_ |= byte << held_;
            held_ += 8;
            ++next_;
        }
    }

    const unsigned char* data_;
    std::size_t size_;
    std::size_t next_ = 0;  // the next byte to bring into the buffer
    std::uint64_t buffer_ = 0;
    int held_ = 0;
    std::size_t position_ = 0;
};

// A canonical prefix code. Codes up to kFastBits long are decoded by one
// look-up of that many bits (each entry the symbol and its code's length,
// 0 for no such code); the rare longer ones bit by bit, from the count of
// codes of each length and the symbols in code order.
class PrefixCode {
public:
    static constexpr int kFastBits = 10;

    bool build(const std::uint8_t* lengths, int symbols) {
        counts_.fill(0);
        for (int s = 0; s < symbols; ++s) ++counts_[lengths[s]];
        counts_[0] = 0;
        // Over-subscribed lengths cannot come from an encoder.
        int left = 1;
        for (int len = 1; len <= kMaxCodeBits; ++len) {
            left = left * 2 - counts_[len];
            if (left < 0) return false;
        }
        std::array<int, kMaxCodeBits + 1> offsets{};
        for (int len = 1; len < kMaxCodeBits; ++len) offsets[len + 1] = offsets[len] + counts_[len];
        sorted_.resize(static_cast<std::size_t>(symbols));
        for (int s = 0; s < symbols; ++s)
            if (lengths[s] != 0) sorted_[static_cast<std::size_t>(offsets[lengths[s]]++)] = static_cast<std::uint16_t>(s);

        // Codes are read first bit first, so the table is indexed by the
        // reversed code, every entry the code's longer extensions fill too.
        fast_.fill(0);
        int code = 0;
        std::size_t index = 0;
        for (int len = 1; len <= kFastBits; ++len) {
            for (int n = 0; n < counts_[len]; ++n, ++code, ++index) {
                int reversed = 0;
                for (int b = 0; b < len; ++b) reversed |= ((code >> b) & 1) << (len - 1 - b);
                for (std::size_t i = static_cast<std::size_t>(reversed); i < fast_.size(); i += std::size_t{1} << len)
                    fast_[i] = static_cast<std::uint32_t>(sorted_[index] << 4 | len);
            }
            code <<= 1;
        }
        return true;
    }

    // The next symbol, or -1 where the bits begin no code.
    int decode(BitReader& in) const {
        const std::uint32_t entry = fast_[in.peek(kFastBits)];
        if (entry != 0) {
            in.skip(static_cast<int>(entry & 15));
            return static_cast<int>(entry >> 4);
        }
        // Within the codes of each length, the first code is `first`.
        int code = 0, first = 0, index = 0;
        for (int len = 1; len <= kMaxCodeBits; ++len) {
            code |= static_cast<int>(in.take(1));
            const int count = counts_[len];
            if (code - first < count) return sorted_[static_cast<std::size_t>(index + code - first)];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

private:
    std::array<int, kMaxCodeBits + 1> counts_{};
    std::vector<std::uint16_t> sorted_;
    std::array<std::uint32_t, std::size_t{1} << kFastBits> fast_{};
};

// Extra bits after each length symbol (257..285) and each distance symbol.
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2,  2,  3,  3,  4,  4,  5,  5,  6,
                                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

bool readFixedCodes(PrefixCode& literals, PrefixCode& distances) {
    std::array<std::uint8_t, 288> lengths{};
    for (int s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    std::array<std::uint8_t, 30> distanceLengths;
    distanceLengths.fill(5);
    return literals.build(lengths.data(), 288) && distances.build(distanceLengths.data(), 30);
}

bool readDynamicCodes(BitReader& in, PrefixCode& literals, PrefixCode& distances) {
    const int literalCount = static_cast<int>(in.take(5)) + 257;
    const int distanceCount = static_cast<int>(in.take(5)) + 1;
    const int lengthCodeCount = static_cast<int>(in.take(4)) + 4;
    if (literalCount > 286 || distanceCount > 30) return false;
    constexpr std::array<int, 19> kOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, 19> lengthCodeLengths{};
    for (int i = 0; i < lengthCodeCount; ++i) lengthCodeLengths[kOrder[i]] = static_cast<std::uint8_t>(in.take(3));
    PrefixCode lengthCode;
    if (!lengthCode.build(lengthCodeLengths.data(), 19)) return false;

    std::array<std::uint8_t, 286 + 30> lengths{};
    const int total = literalCount + distanceCount;
    for (int i = 0; i < total;) {
        const int symbol = lengthCode.decode(in);
        if (symbol < 0 || in.overrun()) return false;
        if (symbol < 16) {
            lengths[i++] = static_cast<std::uint8_t>(symbol);
            continue;
        }
        std::uint8_t value = 0;
        int repeat = 0;
        if (symbol == 16) {
            if (i == 0) return false;
            value = lengths[i - 1];
            repeat = 3 + static_cast<int>(in.take(2));
        } else if (symbol == 17) {
            repeat = 3 + static_cast<int>(in.take(3));
        } else {
            repeat = 11 + static_cast<int>(in.take(7));
        }
        if (i + repeat > total) return false;
        while (repeat-- > 0) lengths[i++] = value;
    }
    if (lengths[256] == 0) return false;  // a block must be able to end
    return literals.build(lengths.data(), literalCount) && distances.build(lengths.data() + literalCount, distanceCount);
}

// Reads one block's codes up to and including its end code.
bool skipCodedBlock(BitReader& in, const PrefixCode& literals, const PrefixCode& distances) {
    for (;;) {
        const int symbol = literals.decode(in);
        if (symbol < 0 || in.overrun()) return false;
        if (symbol < 256) continue;
        if (symbol == 256) return true;
        if (symbol > 285) return false;
        in.skip(kLengthExtra[static_cast<std::size_t>(symbol - 257)]);
        const int distance = distances.decode(in);
        if (distance < 0 || distance > 29) return false;
        in.skip(kDistanceExtra[static_cast<std::size_t>(distance)]);
    }
}

}  // namespace

std::optional<DeflateEnds> findDeflateEnds(const unsigned char* data, std::size_t size) {
    BitReader in(data, size);
    PrefixCode literals;
    PrefixCode distances;
    for (;;) {
        const std::size_t header = in.position();
        const bool final = in.take(1) == 1;
        const std::uint32_t type = in.take(2);
        if (type == 0) {
            in.align();
            const std::uint32_t length = in.take(16);
            const std::uint32_t complement = in.take(16);
            if ((length ^ 0xffff) != complement || in.overrun()) return std::nullopt;
            in.skipBytes(length);
        } else if (type == 1 || type == 2) {
            const bool read = type == 1 ? readFixedCodes(literals, distances) : readDynamicCodes(in, literals, distances);
            if (!read || !skipCodedBlock(in, literals, distances)) return std::nullopt;
        } else {
            return std::nullopt;
        }
        if (in.overrun()) return std::nullopt;
        if (final) return DeflateEnds{header, in.position()};
    }
}

bool openDeflateEnd(std::vector<unsigned char>& stream) {
    const auto ends = findDeflateEnds(stream.data(), stream.size());
    if (!ends) return false;
    stream[ends->finalBlockBit / 8] &= static_cast<unsigned char>(~(1u << (ends->finalBlockBit % 8)));
    // After the last code: a stored block's three header bits, all zero
    // (not final, stored), then zeros to the byte boundary, then its length
    // 0 and that length's complement.
    const std::size_t headerEnd = ends->endBit + 3;
    stream.resize((headerEnd + 7) / 8, 0);
    if (ends->endBit % 8 != 0)
        stream[ends->endBit / 8] &= static_cast<unsigned char>((1u << (ends->endBit % 8)) - 1);
    for (std::size_t byte = ends->endBit / 8 + (ends->endBit % 8 != 0); byte < stream.size(); ++byte) stream[byte] = 0;
    for (const unsigned char b : {0x00, 0x00, 0xff, 0xff}) stream.push_back(b);
    return true;
}

}  // namespace lumivane
