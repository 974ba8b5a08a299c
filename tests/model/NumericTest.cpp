/*
 * Checks the small arithmetic helpers: rounding to 32 bits, integer division, number text and
 * narrowing. Where a result does not fit, it is held at the end of the target range instead of
 * wrapping, and NaN rounds to 0.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/Numeric.h"

namespace lumivane {
namespace {

TEST(Numeric, RndRoundsHalvesToEven) {
    struct Case { double in; std::int32_t out; };
    const Case cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2},
        {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {12.5, 12}, {30.5, 30},
        {1e12, std::numeric_limits<std::int32_t>::max()},
        {-1e12, std::numeric_limits<std::int32_t>::min()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(rnd(c.in), c.out) << c.in;
}

TEST(Numeric, IntegerDivisionTruncatesTowardZero) {
    EXPECT_EQ(idiv(7, 2), 3);
    EXPECT_EQ(idiv(-7, 2), -3);
    // -223 / 3 is about -74.3 and becomes -74; rounding down would give -75.
    EXPECT_EQ(idiv(-223, 3), -74);
}

TEST(Numeric, NumberTextHasLeadingSpaceUnlessNegative) {
    EXPECT_EQ(numberText(0), " 0");
    EXPECT_EQ(numberText(18), " 18");
    EXPECT_EQ(numberText(-5), "-5");
}

TEST(Numeric, NarrowingSaturates) {
    EXPECT_EQ(clampToInt16(40000), 32767);
    EXPECT_EQ(clampToInt16(-40000), -32768);
    EXPECT_EQ(clampToInt16(-12), -12);
    EXPECT_EQ(saturate32(1LL << 40), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(saturate32(-(1LL << 40)), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace lumivane
