#include "chance/PlainMath.h"

#include <cmath>

namespace lumivane {
namespace {

constexpr double kPi = 3.14159265358979323846;

double power(double x, int n) {
    double result = 1;
    for (int i = 0; i < n; ++i) result *= x;
    return result;
}

// The n-th root of x > 0 by Newton's steps from a start within a factor of
// two (frexp and ldexp only move the exponent, exactly).
double nthRoot(double x, int n) {
    int exponent = 0;
    const double mantissa = std::frexp(x, &exponent);  // 0.5 ≤ mantissa < 1
    int rest = exponent % n;
    if (rest < 0) rest += n;
    // x = mantissa × 2^rest × 2^(exponent − rest), the last part's root exact.
    const double scaled = std::ldexp(mantissa, rest);  // 0.5 ≤ scaled < 2^(n−1) ≤ 16
    // Started above the root, Newton's steps come down to it without overshooting.
    double y = 2;
    for (int i = 0; i < 60; ++i) {
        const double next = ((n - 1) * y + scaled / power(y, n - 1)) / n;
        if (next >= y) break;  // no longer coming down: the root, to the last bit
        y = next;
    }
    return std::ldexp(y, (exponent - rest) / n);
}

// sin x for |x| ≤ π/4 by its series, to well below a unit in the last place.
double sineSeries(double x) {
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int k = 1; k <= 10; ++k) {
        term *= -x2 / ((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}

double cosineSeries(double x) {
    const double x2 = x * x;
    double term = 1;
    double sum = 1;
    for (int k = 1; k <= 10; ++k) {
        term *= -x2 / ((2 * k - 1) * (2 * k));
        sum += term;
    }
    return sum;
}

}  // namespace

double cubeRoot(double x) {
    if (x == 0 || !std::isfinite(x)) return x;
    return x < 0 ? -nthRoot(-x, 3) : nthRoot(x, 3);
}

double rootOf(double x, int n) {
    if (!(x > 0)) return 0;
    if (!std::isfinite(x)) return x;
    return nthRoot(x, n);
}

double sineDegrees(double degrees) {
    // Into 0..360, then folded to an eighth of the circle.
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360;
    const int octant = static_cast<int>(d / 45);
    const double inOctant = d - 45.0 * octant;  // 0 ≤ inOctant < 45
    const double r = inOctant * kPi / 180;
    const double rest = (45 - inOctant) * kPi / 180;
    switch (octant) {
        case 0: return sineSeries(r);
        case 1: return cosineSeries(rest);
        case 2: return cosineSeries(r);
        case 3: return sineSeries(rest);
        case 4: return -sineSeries(r);
        case 5: return -cosineSeries(rest);
        case 6: return -cosineSeries(r);
        default: return -sineSeries(rest);
    }
}

double cosineDegrees(double degrees) { return sineDegrees(degrees + 90); }

}  // namespace lumivane
