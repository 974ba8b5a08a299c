#include "raster/RowPacking.h"

#include <cstddef>
#include <cstring>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <tmmintrin.h>
#define LUMIVANE_ROW_SHUFFLE 1
#endif

namespace lumivane {
namespace {

// Pixels x.. as blue, green, red bytes; four pixels make three words, the
// last few go byte by byte.
void packBlueGreenRed(const std::uint32_t* from, int x, int width, unsigned char* to) {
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

// Pixels x.. as red, green, blue bytes.
void packRedGreenBlue(const std::uint32_t* from, int x, int width, unsigned char* to) {
    to += 3 * static_cast<std::size_t>(x);
    for (; x < width; ++x, to += 3) {
        const std::uint32_t p = from[x];
        to[0] = static_cast<unsigned char>(p >> 16);
        to[1] = static_cast<unsigned char>(p >> 8);
        to[2] = static_cast<unsigned char>(p);
    }
}

void packFrom(const std::uint32_t* from, int x, int width, unsigned char* to, PackedOrder order) {
    if (order == PackedOrder::BlueGreenRed) {
        packBlueGreenRed(from, x, width, to);
    } else {
        packRedGreenBlue(from, x, width, to);
    }
}

#ifdef LUMIVANE_ROW_SHUFFLE
// One byte shuffle for four pixels. Each store writes 16 bytes of which the
// last 4 are overwritten by the next, so the shuffled part stops while a
// whole store still fits inside the row's own bytes.
__attribute__((target("ssse3"))) void packShuffled(const std::uint32_t* from, int width, unsigned char* to,
                                                   PackedOrder order) {
    const __m128i mask = order == PackedOrder::BlueGreenRed
                             ? _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1)
                             : _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    int x = 0;
    for (; x + 6 <= width; x += 4) {
        const __m128i quad = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 3 * static_cast<std::size_t>(x)),
                         _mm_shuffle_epi8(quad, mask));
    }
    packFrom(from, x, width, to, order);
}

bool hasShuffle() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") != 0;
    }();
    return has;
}
#endif

}  // namespace

void packRow24(const std::uint32_t* from, int width, unsigned char* to, PackedOrder order) {
#ifdef LUMIVANE_ROW_SHUFFLE
    if (hasShuffle()) return packShuffled(from, width, to, order);
#endif
    packFrom(from, 0, width, to, order);
}

}  // namespace lumivane
