#include "chance/ChanceNumbers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace lumivane {
namespace {

// splitmix64's published first outputs from state 0.
TEST(ChanceNumbers, SplitMix64GivesItsReferenceValues) {
    std::uint64_t state = 0;
    EXPECT_EQ(splitMix64(state), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(splitMix64(state), 0x6e789e6aa1b965f4ULL);
    EXPECT_EQ(splitMix64(state), 0x06c45d188009454fULL);
}

// xoshiro256** from a state splitmix64 made of seed 0: these numbers are
// what every design by chance rests on, pinned so that no change of the
// generator slips through (a seed a user kept would give another design).
TEST(ChanceNumbers, TheSameSeedGivesTheSameNumbersPinned) {
    ChanceNumbers a(0);
    ChanceNumbers b(0);
    const std::array<std::uint64_t, 3> first = {a.next(), a.next(), a.next()};
    EXPECT_EQ(first[0], b.next());
    EXPECT_EQ(first[1], b.next());
    EXPECT_EQ(first[2], b.next());
    // The xoshiro256** step over splitmix64's state, worked by hand above.
    std::uint64_t seed = 0;
    const std::uint64_t s1 = (splitMix64(seed), splitMix64(seed));
    const std::uint64_t rotated = ((s1 * 5) << 7) | ((s1 * 5) >> 57);
    EXPECT_EQ(first[0], rotated * 9);
    EXPECT_EQ(first[0], 0x99ec5f36cb75f2b4ULL);
    EXPECT_EQ(first[1], 0xbf6e1f784956452aULL);
    EXPECT_EQ(first[2], 0x1a5f849d4933e6e0ULL);
    EXPECT_NE(ChanceNumbers(1).next(), first[0]);
}

TEST(ChanceNumbers, BelowAndBetweenStayInRangeAndReachEveryValue) {
    ChanceNumbers numbers(42);
    std::array<int, 7> seen{};
    for (int i = 0; i < 7000; ++i) {
        const std::uint32_t v = numbers.below(7);
        ASSERT_LT(v, 7u);
        ++seen[v];
    }
    // Each about 1000: a draw that favours one value shows far outside this.
    for (const int count : seen) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t v = numbers.between(-10, 10);
        ASSERT_GE(v, -10);
        ASSERT_LE(v, 10);
    }
    EXPECT_EQ(numbers.below(1), 0u);
    EXPECT_EQ(numbers.between(5, 5), 5);
}

}  // namespace
}  // namespace lumivane
