#include "raster/PictureDeflate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace lumivane {
namespace {

constexpr std::size_t kWindowBytes = 32768;  // deflate's furthest match
constexpr int kLiteralSymbols = 286;
constexpr int kDistanceSymbols = 30;
constexpr int kEndOfBlock = 256;
// Items (literals and matches) per block: each block brings its own codes
// for the part of the picture it covers, at a cost of some 60 bytes.
constexpr std::size_t kBlockItems = std::size_t{1} << 15;
constexpr int kHashBits = 14;

// Bits from the lowest of each byte up, as deflate packs them.
class BitWriter {
public:
    explicit BitWriter(std::vector<unsigned char>& out) : out_(out) {}
    // Up to 32 bits at a time.
    void put(std::uint32_t bits, int count) {
        held_ |= static_cast<std::uint64_t>(bits) << count_;
        count_ += count;
        if (count_ >= 32) {
            const auto word = static_cast<std::uint32_t>(held_);
            const unsigned char bytes[4] = {static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
                                            static_cast<unsigned char>(word >> 16),
                                            static_cast<unsigned char>(word >> 24)};
            out_.insert(out_.end(), bytes, bytes + 4);
            held_ >>= 32;
            count_ -= 32;
        }
    }
    // Zero bits up to the next byte boundary, and every byte held out.
    void alignAndFlush() {
        while (count_ > 0) {
            out_.push_back(static_cast<unsigned char>(held_));
            held_ >>= 8;
            count_ -= std::min(count_, 8);
        }
        held_ = 0;
        count_ = 0;
    }

private:
    std::vector<unsigned char>& out_;
    std::uint64_t held_ = 0;
    int count_ = 0;
};

// A length's symbol, extra bits and their value.
struct LengthCode {
    std::uint16_t symbol;
    std::uint8_t extraBits;
    std::uint8_t extra;
};

constexpr std::array<LengthCode, 259> makeLengthCodes() {
    std::array<LengthCode, 259> codes{};
    for (int length = 3; length <= 258; ++length) {
        const int l = length - 3;
        if (length == 258) {
            codes[length] = {285, 0, 0};
        } else if (l < 8) {
            codes[length] = {static_cast<std::uint16_t>(257 + l), 0, 0};
        } else {
            int top = 0;
            while ((l >> (top + 1)) != 0) ++top;  // the highest set bit
            const int extraBits = top - 2;
            const int group = (l >> extraBits) & 3;
            codes[length] = {static_cast<std::uint16_t>(257 + 4 * (top - 1) + group),
                             static_cast<std::uint8_t>(extraBits),
                             static_cast<std::uint8_t>(l - ((4 | group) << extraBits))};
        }
    }
    return codes;
}
constexpr std::array<LengthCode, 259> kLengthCodes = makeLengthCodes();

// A distance's symbol (0..29); its extra bits follow from it.
int distanceSymbol(std::uint32_t distance) {
    const std::uint32_t d = distance - 1;
    if (d < 4) return static_cast<int>(d);
    const int top = 31 - __builtin_clz(d);
    return 2 * top + static_cast<int>((d >> (top - 1)) & 1);
}
int distanceExtraBits(int symbol) { return symbol < 4 ? 0 : symbol / 2 - 1; }
std::uint32_t distanceBase(int symbol) {
    if (symbol < 4) return static_cast<std::uint32_t>(symbol) + 1;
    const int extra = symbol / 2 - 1;
    return (static_cast<std::uint32_t>(2 | (symbol & 1)) << extra) + 1;
}

// Code lengths of at most `limit` bits for the symbols' counts: a Huffman
// code, its longest codes shortened where needed (moving leaves up the tree
// as JPEG's encoders do). Fewer than two symbols in use get two, so that
// every code is complete.
void codeLengths(std::uint32_t* counts, int symbols, int limit, std::uint8_t* lengths) {
    std::fill(lengths, lengths + symbols, 0);
    std::array<std::pair<std::uint32_t, int>, kLiteralSymbols> leaves{};
    int used = 0;
    for (int s = 0; s < symbols; ++s)
        if (counts[s] != 0) ++used;
    for (int s = 0; used < 2 && s < symbols; ++s)
        if (counts[s] == 0) {
            counts[s] = 1;
            ++used;
        }
    int n = 0;
    for (int s = 0; s < symbols; ++s)
        if (counts[s] != 0) leaves[static_cast<std::size_t>(n++)] = {counts[s], s};
    std::sort(leaves.begin(), leaves.begin() + n);

    // The tree by two queues: the sorted leaves, and the inner nodes in the
    // order they are made, which is by weight too.
    std::array<std::uint64_t, 2 * kLiteralSymbols> weight{};
    std::array<int, 2 * kLiteralSymbols> parent{};
    for (int i = 0; i < n; ++i) weight[static_cast<std::size_t>(i)] = leaves[static_cast<std::size_t>(i)].first;
    int nextLeaf = 0, nextInner = n, made = n;
    const auto smallest = [&] {
        if (nextLeaf < n && (nextInner >= made || weight[static_cast<std::size_t>(nextLeaf)] <= weight[static_cast<std::size_t>(nextInner)]))
            return nextLeaf++;
        return nextInner++;
    };
    while (made < 2 * n - 1) {
        const int a = smallest();
        const int b = smallest();
        weight[static_cast<std::size_t>(made)] = weight[static_cast<std::size_t>(a)] + weight[static_cast<std::size_t>(b)];
        parent[static_cast<std::size_t>(a)] = parent[static_cast<std::size_t>(b)] = made;
        ++made;
    }
    std::array<int, 2 * kLiteralSymbols> depth{};
    depth[static_cast<std::size_t>(made - 1)] = 0;
    for (int i = made - 2; i >= 0; --i) depth[static_cast<std::size_t>(i)] = depth[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])] + 1;

    std::array<int, kLiteralSymbols + 1> perLength{};
    int longest = 0;
    for (int i = 0; i < n; ++i) {
        ++perLength[static_cast<std::size_t>(depth[static_cast<std::size_t>(i)])];
        longest = std::max(longest, depth[static_cast<std::size_t>(i)]);
    }
    for (int i = longest; i > limit; --i) {
        while (perLength[static_cast<std::size_t>(i)] > 0) {
            int j = i - 2;
            while (perLength[static_cast<std::size_t>(j)] == 0) --j;
            perLength[static_cast<std::size_t>(i)] -= 2;
            perLength[static_cast<std::size_t>(i - 1)] += 1;
            perLength[static_cast<std::size_t>(j + 1)] += 2;
            perLength[static_cast<std::size_t>(j)] -= 1;
        }
    }
    // The most frequent symbols take the shortest codes.
    int leaf = n - 1;
    for (int len = 1; len <= limit; ++len)
        for (int k = 0; k < perLength[static_cast<std::size_t>(len)]; ++k)
            lengths[leaves[static_cast<std::size_t>(leaf--)].second] = static_cast<std::uint8_t>(len);
}

// The canonical codes of the lengths, their bits reversed as deflate sends them.
void canonicalCodes(const std::uint8_t* lengths, int symbols, std::uint16_t* codes) {
    std::array<int, 16> count{};
    for (int s = 0; s < symbols; ++s) ++count[lengths[s]];
    count[0] = 0;
    std::array<int, 16> next{};
    int code = 0;
    for (int len = 1; len < 16; ++len) {
        code = (code + count[static_cast<std::size_t>(len - 1)]) << 1;
        next[static_cast<std::size_t>(len)] = code;
    }
    for (int s = 0; s < symbols; ++s) {
        const int len = lengths[s];
        if (len == 0) {
            codes[s] = 0;
            continue;
        }
        const int c = next[static_cast<std::size_t>(len)]++;
        int reversed = 0;
        for (int b = 0; b < len; ++b) reversed |= ((c >> b) & 1) << (len - 1 - b);
        codes[s] = static_cast<std::uint16_t>(reversed);
    }
}

// The literals and matches of a band, gathered until a block is written.
class BlockWriter {
public:
    explicit BlockWriter(std::vector<unsigned char>& out) : bits_(out) { items_.reserve(kBlockItems); }

    void literal(unsigned char byte) {
        items_.push_back(byte);
        ++literalCounts_[byte];
        if (items_.size() >= kBlockItems) writeBlock(false);
    }
    // A match of `length` bytes (3..258) `distance` bytes back (1..32768).
    void match(int length, std::uint32_t distance) {
        items_.push_back(static_cast<std::uint32_t>(length) << 16 | distance);
        ++literalCounts_[kLengthCodes[static_cast<std::size_t>(length)].symbol];
        ++distanceCounts_[distanceSymbol(distance)];
        if (items_.size() >= kBlockItems) writeBlock(false);
    }
    // The last block, then the ending the stream's place asks for.
    void finish(bool last) {
        writeBlock(last);
        if (!last) {
            bits_.put(0, 3);  // an empty stored block: not final, stored
            bits_.alignAndFlush();
            bits_.put(0xffff0000u, 32);  // its length 0 and that length's complement
        }
        bits_.alignAndFlush();
    }

private:
    void writeBlock(bool final) {
        literalCounts_[kEndOfBlock] = 1;
        std::array<std::uint8_t, kLiteralSymbols> literalLengths{};
        std::array<std::uint8_t, kDistanceSymbols> distanceLengths{};
        codeLengths(literalCounts_.data(), kLiteralSymbols, 15, literalLengths.data());
        codeLengths(distanceCounts_.data(), kDistanceSymbols, 15, distanceLengths.data());
        std::array<std::uint16_t, kLiteralSymbols> literalCodes{};
        std::array<std::uint16_t, kDistanceSymbols> distanceCodes{};
        canonicalCodes(literalLengths.data(), kLiteralSymbols, literalCodes.data());
        canonicalCodes(distanceLengths.data(), kDistanceSymbols, distanceCodes.data());

        bits_.put(final ? 1 : 0, 1);
        bits_.put(2, 2);  // dynamic codes
        writeCodeLengths(literalLengths.data(), distanceLengths.data());
        for (const std::uint32_t item : items_) {
            if (item < 256) {
                bits_.put(literalCodes[item], literalLengths[item]);
                continue;
            }
            const LengthCode& length = kLengthCodes[item >> 16];
            bits_.put(literalCodes[length.symbol], literalLengths[length.symbol]);
            bits_.put(length.extra, length.extraBits);
            const std::uint32_t distance = item & 0xffff;
            const int symbol = distanceSymbol(distance);
            bits_.put(distanceCodes[static_cast<std::size_t>(symbol)], distanceLengths[static_cast<std::size_t>(symbol)]);
            bits_.put(distance - distanceBase(symbol), distanceExtraBits(symbol));
        }
        bits_.put(literalCodes[kEndOfBlock], literalLengths[kEndOfBlock]);
        items_.clear();
        literalCounts_.fill(0);
        distanceCounts_.fill(0);
    }

    // The block's header after its type: the two codes' lengths, run-length
    // coded and sent in a code of their own.
    void writeCodeLengths(const std::uint8_t* literalLengths, const std::uint8_t* distanceLengths) {
        int literals = kLiteralSymbols;
        while (literals > 257 && literalLengths[literals - 1] == 0) --literals;
        int distances = kDistanceSymbols;
        while (distances > 1 && distanceLengths[distances - 1] == 0) --distances;
        std::array<std::uint8_t, kLiteralSymbols + kDistanceSymbols> all{};
        std::copy(literalLengths, literalLengths + literals, all.begin());
        std::copy(distanceLengths, distanceLengths + distances, all.begin() + literals);
        const int total = literals + distances;

        // Each entry: the length code's symbol (0..18) and its extra bits.
        std::array<std::pair<std::uint8_t, std::uint8_t>, kLiteralSymbols + kDistanceSymbols> runs{};
        int runCount = 0;
        std::array<std::uint32_t, 19> counts{};
        const auto add = [&](int symbol, int extra) {
            runs[static_cast<std::size_t>(runCount++)] = {static_cast<std::uint8_t>(symbol), static_cast<std::uint8_t>(extra)};
            ++counts[static_cast<std::size_t>(symbol)];
        };
        for (int i = 0; i < total;) {
            const std::uint8_t value = all[static_cast<std::size_t>(i)];
            int run = 1;
            while (i + run < total && all[static_cast<std::size_t>(i + run)] == value) ++run;
            i += run;
            if (value == 0) {
                for (; run >= 11; run -= std::min(run, 138)) add(18, std::min(run, 138) - 11);
                if (run >= 3) {
                    add(17, run - 3);
                    run = 0;
                }
            } else {
                add(value, 0);
                --run;
                for (; run >= 3; run -= std::min(run, 6)) add(16, std::min(run, 6) - 3);
            }
            for (; run > 0; --run) add(value, 0);
        }
        std::array<std::uint8_t, 19> lengths{};
        std::array<std::uint16_t, 19> codes{};
        codeLengths(counts.data(), 19, 7, lengths.data());
        canonicalCodes(lengths.data(), 19, codes.data());
        constexpr std::array<int, 19> kOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        int sent = 19;
        while (sent > 4 && lengths[static_cast<std::size_t>(kOrder[static_cast<std::size_t>(sent - 1)])] == 0) --sent;

        bits_.put(static_cast<std::uint32_t>(literals - 257), 5);
        bits_.put(static_cast<std::uint32_t>(distances - 1), 5);
        bits_.put(static_cast<std::uint32_t>(sent - 4), 4);
        for (int i = 0; i < sent; ++i) bits_.put(lengths[static_cast<std::size_t>(kOrder[static_cast<std::size_t>(i)])], 3);
        constexpr std::array<int, 19> kExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7};
        for (int i = 0; i < runCount; ++i) {
            const auto [symbol, extra] = runs[static_cast<std::size_t>(i)];
            bits_.put(codes[symbol], lengths[symbol]);
            bits_.put(extra, kExtraBits[symbol]);
        }
    }

    BitWriter bits_;
    std::vector<std::uint32_t> items_;  // a byte, or length << 16 | distance
    std::array<std::uint32_t, kLiteralSymbols> literalCounts_{};
    std::array<std::uint32_t, kDistanceSymbols> distanceCounts_{};
};

// How many of the first `most` bytes at a and b are the same, eight at a time.
int sameBytes(const unsigned char* a, const unsigned char* b, int most) {
    int n = 0;
    for (; n + 8 <= most; n += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y) return n + __builtin_ctzll(x ^ y) / 8;
    }
    while (n < most && a[n] == b[n]) ++n;
    return n;
}

struct Match {
    int length = 0;  // in bytes; below 3, none
    std::uint32_t distance = 0;
};

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
// The places near above that are always looked at, nearest first, in
// pixels either side: an edge that moves by a few pixels from row to row,
// or by an odd number every other row (two rows up only the odd shifts: an
// even one is found a row up). Held to 3 pixels, the search took a fifth
// less time for files 1 % larger; lazy matching below 16 bytes rather than
// 32, a tenth less for 1 % larger.
constexpr int kNearShift = 8;
// The places of a hash looked at, newest first. With the last two alone, a
// vague ellipse in tiles came out 12 % larger than a full search made it.
constexpr int kChainSteps = 16;
// Inside a match, every so many bytes' places are noted too: an edge that
// moved further than the near places reach is found there a row later.
// Every byte's would make the 4K ellipse 2 % smaller again at 60 % more time.
constexpr int kNotedInsideEvery = 8;


// Finds the longest match at a byte among the few places a picture's
// matches are: the pixel to the left, the distances the row above's matches
// took at this column (an edge keeps moving as it moved), the pixels near
// it one and two rows up, the distances the last few matches took (a
// tile's width along), and the last two places the next four bytes were met.
// Matches run over pixel and row boundaries as deflate's do: a pixel that
// differs from its source in one colour costs one literal byte.
class MatchFinder {
public:
    MatchFinder(const unsigned char* bytes, std::size_t size, std::size_t rowBytes)
        : bytes_(bytes), size_(size), rowBytes_(rowBytes) {
        heads_.assign(std::size_t{1} << kHashBits, -1);
        chain_.assign(kWindowBytes, -1);
        for (int shift = 0; shift <= kNearShift; ++shift)
            for (std::size_t rowsBack = 1; rowsBack <= 2; ++rowsBack)
                for (const int side : {1, -1}) {
                    if (shift == 0 && side < 0) continue;
                    if (rowsBack == 2 && shift % 2 == 0) continue;
                    const auto d = static_cast<std::int64_t>(rowsBack * rowBytes) - 3 * side * shift;
                    if (d > 3 && d <= static_cast<std::int64_t>(kWindowBytes)) near_.push_back(static_cast<std::uint32_t>(d));
                }
    }

    // The longest match at a byte, or none (shorter than deflate's
    // shortest). Asked for bytes in order, never one before the last.
    Match best(std::size_t at) {
        const Match found = longest(at, fromAbove(at));
        return found.length >= kMinMatch ? found : Match{};
    }

    // Notes the place of the four bytes at `at` for the bytes to come.
    void remember(std::size_t at) {
        if (at + 4 <= size_) note(hashAt(at), at);
    }
    // Notes a match made: its distance among the recent ones, and the
    // columns it covers for the row below.
    void matched(std::size_t at, int length, std::uint32_t d) {
        std::size_t row = at / rowBytes_;
        toRow(row);
        const std::size_t column = at - row * rowBytes_;
        const std::size_t end = column + static_cast<std::size_t>(length);
        current_.push_back({static_cast<std::uint32_t>(std::min(end, rowBytes_)), d});
        if (end > rowBytes_) {
            toRow(row + 1);
            current_.push_back({static_cast<std::uint32_t>(std::min(end - rowBytes_, rowBytes_)), d});
        }
        used(d);
    }

private:
    // A match's columns in its row (up to `end`) and its distance.
    struct Span {
        std::uint32_t end;
        std::uint32_t distance;
    };

    // The distances the row above's matches took at this column and the
    // next: an edge moves from row to row much as it moved the row before.
    std::array<std::uint32_t, 2> fromAbove(std::size_t at) {
        const std::size_t row = at / rowBytes_;
        toRow(row);
        const std::size_t column = at - row * rowBytes_;
        while (aboveNext_ < above_.size() && above_[aboveNext_].end <= column) ++aboveNext_;
        std::array<std::uint32_t, 2> found{};
        for (std::size_t i = 0; i < 2 && aboveNext_ + i < above_.size(); ++i) found[i] = above_[aboveNext_ + i].distance;
        return found;
    }
    void toRow(std::size_t row) {
        while (row_ < row) {
            above_.swap(current_);
            current_.clear();
            aboveNext_ = 0;
            ++row_;
        }
    }

    void used(std::uint32_t d) {
        if (d == 3 || std::find(near_.begin(), near_.end(), d) != near_.end()) return;  // looked at anyway
        const auto at = std::find(recent_.begin(), recent_.end(), d);
        std::rotate(recent_.begin(), at == recent_.end() ? recent_.end() - 1 : at, at == recent_.end() ? recent_.end() : at + 1);
        recent_[0] = d;
    }

    Match longest(std::size_t at, const std::array<std::uint32_t, 2>& above) const {
        const int most = static_cast<int>(std::min<std::size_t>(kMaxMatch, size_ - at));
        Match found;
        const unsigned char* here = bytes_ + at;
        const auto consider = [&](std::uint32_t d) {
            if (d > at || d == 0) return;
            const unsigned char* source = here - d;
            // Only a match longer than the best so far counts: one that
            // differs at the byte that would make it so is passed at once.
            if (found.length >= most || source[found.length] != here[found.length]) return;
            const int length = sameBytes(here, source, most);
            if (length > found.length) found = {length, d};
        };
        consider(3);
        if (found.length == most) return found;
        for (const std::uint32_t d : above) {
            consider(d);
            if (found.length == most) return found;
        }
        for (const std::uint32_t d : near_) {
            consider(d);
            if (found.length == most) return found;
        }
        for (const std::uint32_t d : recent_) consider(d);
        if (most >= 4) {
            std::int64_t place = heads_[hashAt(at)];
            for (int step = 0; step < kChainSteps && place >= 0 && at - static_cast<std::size_t>(place) <= kWindowBytes; ++step) {
                consider(static_cast<std::uint32_t>(at - static_cast<std::size_t>(place)));
                if (found.length == most) break;
                const std::int64_t before = chain_[static_cast<std::size_t>(place) & (kWindowBytes - 1)];
                if (before >= place) break;  // its slot was taken by a newer place: the chain ends
                place = before;
            }
        }
        return found;
    }

    // A place of a hash, chained to the one before it.
    void note(std::size_t h, std::size_t at) {
        chain_[at & (kWindowBytes - 1)] = heads_[h];
        heads_[h] = static_cast<std::int64_t>(at);
    }

    std::size_t hashAt(std::size_t at) const {
        std::uint32_t v;
        std::memcpy(&v, bytes_ + at, 4);
        return (v * 0x9e3779b1u) >> (32 - kHashBits);
    }

    const unsigned char* bytes_;
    std::size_t size_;
    std::size_t rowBytes_;
    std::vector<std::uint32_t> near_;
    std::vector<Span> above_;    // the row above's matches, left to right
    std::vector<Span> current_;  // this row's so far
    std::size_t aboveNext_ = 0;  // the first of the row above's that ends after the last byte asked for
    std::size_t row_ = 0;        // the row current_ is of
    std::vector<std::int64_t> heads_;  // the last place of each hash of four bytes
    std::vector<std::int64_t> chain_;  // for each place in the window, the place before it of its hash
    std::array<std::uint32_t, 4> recent_{};
};

}  // namespace

void deflatePackedRows(const PackedRows& rows, bool last, std::vector<unsigned char>& out) {
    BlockWriter block(out);
    const std::size_t rowBytes = static_cast<std::size_t>(rows.width) * 3 + 1;
    const std::size_t size = rowBytes * static_cast<std::size_t>(rows.rows);
    MatchFinder finder(rows.bytes, size, rowBytes);
    // A short match is put off by a byte when the next byte begins a
    // longer one (deflate's lazy matching).
    constexpr int kLazyBelow = 32;
    std::size_t at = 0;
    Match match = finder.best(0);
    while (at < size) {
        if (match.length > 0 && match.length < kLazyBelow && at + 1 < size) {
            const Match next = finder.best(at + 1);
            if (next.length > match.length) {
                finder.remember(at);
                block.literal(rows.bytes[at]);
                ++at;
                match = next;
                continue;
            }
        }
        if (match.length > 0) {
            block.match(match.length, match.distance);
            finder.matched(at, match.length, match.distance);
            finder.remember(at);
            for (int i = kNotedInsideEvery; i < match.length; i += kNotedInsideEvery) finder.remember(at + static_cast<std::size_t>(i));
            at += static_cast<std::size_t>(match.length);
        } else {
            finder.remember(at);
            block.literal(rows.bytes[at]);
            ++at;
        }
        if (at < size) match = finder.best(at);
    }
    block.finish(last);
}

}  // namespace lumivane
