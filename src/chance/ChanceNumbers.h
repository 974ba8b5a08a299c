#pragma once
#include <cstdint>

namespace lumivane {

// The numbers a design by chance is drawn from: xoshiro256** seeded through
// splitmix64, both fully specified, and every draw below made from whole
// numbers only, so a seed gives the same numbers with every compiler and
// standard library (the library's distributions differ between versions).
class ChanceNumbers {
public:
    explicit ChanceNumbers(std::uint64_t seed);

    // The next 64 random bits.
    std::uint64_t next();
    // A whole number from 0 to count − 1, every one as likely (count ≥ 1).
    std::uint32_t below(std::uint32_t count);
    // A whole number from low to high, both included (low ≤ high).
    std::int32_t between(std::int32_t low, std::int32_t high);
    // True with the chance `in` out of `outOf`.
    bool chance(std::uint32_t in, std::uint32_t outOf);

private:
    std::uint64_t state_[4];
};

// splitmix64's step: the next value of `state` (which it advances) mixed.
std::uint64_t splitMix64(std::uint64_t& state);

}  // namespace lumivane
