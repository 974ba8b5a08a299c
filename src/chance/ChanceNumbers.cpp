/*
 * Turns a seed into a repeatable stream of 64-bit numbers and cuts whole-number ranges out of it.
 * The ranged draws all go through below, which uses the upper half of each number from next. Every
 * draw moves state_ on, so adding, removing or reordering draws changes what a seed gives
 * afterwards.
 */
#include "chance/ChanceNumbers.h"

namespace lumivane {
namespace {

std::uint64_t rotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

std::uint64_t splitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

ChanceNumbers::ChanceNumbers(std::uint64_t seed) {
    // splitmix64 never gives four zeros in a row, the one state xoshiro cannot leave.
    for (std::uint64_t& word : state_) word = splitMix64(seed);
}

std::uint64_t ChanceNumbers::next() {
    const std::uint64_t result = rotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotateLeft(state_[3], 45);
    return result;
}

std::uint32_t ChanceNumbers::below(std::uint32_t count) {
    // Lemire's multiply-and-shift, with the few biased draws thrown back.
    std::uint64_t product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(next() >> 32)) * count;
    if (static_cast<std::uint32_t>(product) < count) {
        // This is 2^32 mod count. For a count of 6 it is 4: low halves 0 to 3 are drawn again,
        // leaving 715827882 draws for each result.
        const std::uint32_t threshold = static_cast<std::uint32_t>(-count) % count;
        while (static_cast<std::uint32_t>(product) < threshold)
            product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(next() >> 32)) * count;
    }
    return static_cast<std::uint32_t>(product >> 32);
}

std::int32_t ChanceNumbers::between(std::int32_t low, std::int32_t high) {
    // Widened so that high − low cannot overflow; −10 to 10 gives 21.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(high) - low + 1);
    return static_cast<std::int32_t>(low + static_cast<std::int64_t>(below(span)));
}

bool ChanceNumbers::chance(std::uint32_t in, std::uint32_t outOf) { return below(outOf) < in; }

}  // namespace lumivane
