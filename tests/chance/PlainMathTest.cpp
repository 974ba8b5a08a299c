#include "chance/PlainMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumivane {
namespace {

// Within a unit or two in the last place of the maths library's answer.
void expectClose(double got, double expected) { EXPECT_NEAR(got, expected, 4e-16 * std::max(1.0, std::abs(expected))); }

TEST(PlainMath, RootsMatchTheMathsLibraryOverTheWholeRange) {
    for (const double x : {1e-300, 1e-12, 0.0031308, 0.04045, 0.2, 0.5, 0.7, 1.0, 1.5, 7.0, 8.0, 1e6, 1e300}) {
        SCOPED_TRACE(x);
        expectClose(cubeRoot(x), std::cbrt(x));
        expectClose(cubeRoot(-x), -std::cbrt(x));
        // pow(x, 0.2) is off itself, 0.2 being no fifth: the root raised again.
        const double fifth = rootOf(x, 5);
        EXPECT_NEAR(fifth * fifth * fifth * fifth * fifth / x, 1.0, 3e-15);
        expectClose(rootOf(x, 2), std::sqrt(x));
    }
    EXPECT_EQ(cubeRoot(27.0), 3.0);
    EXPECT_EQ(cubeRoot(0.0), 0.0);
    EXPECT_EQ(rootOf(32.0, 5), 2.0);
    EXPECT_EQ(rootOf(-1.0, 5), 0.0);
}

TEST(PlainMath, SineAndCosineMatchTheMathsLibraryAllRound) {
    constexpr double pi = 3.14159265358979323846;
    // Beyond a turn the library's own answer carries the rounding of d × π / 180.
    for (double d = -720; d <= 720; d += 7.25) {
        SCOPED_TRACE(d);
        const double tolerance = std::abs(d) <= 360 ? 1e-15 : 4e-15;
        EXPECT_NEAR(sineDegrees(d), std::sin(d * pi / 180), tolerance);
        EXPECT_NEAR(cosineDegrees(d), std::cos(d * pi / 180), tolerance);
    }
    EXPECT_EQ(sineDegrees(0), 0.0);
    EXPECT_EQ(sineDegrees(90), 1.0);
    EXPECT_EQ(cosineDegrees(180), -1.0);
}

}  // namespace
}  // namespace lumivane
