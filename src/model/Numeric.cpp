/*
 * Rounds, formats and narrows numbers, holding results at the limits of the target type instead of
 * letting them wrap.
 */
#include "model/Numeric.h"

#include <cmath>
#include <limits>

namespace lumivane {

std::int32_t rnd(double x) {
    // NaN has to be caught first: it fails both range comparisons below and would reach the cast,
    // which is undefined for it.
    if (std::isnan(x)) return 0;
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    const double r = std::nearbyint(x);
    // Compared as double before the cast, because converting an out-of-range double to an integer
    // is undefined.
    if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

std::string numberText(long long value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::int16_t clampToInt16(long long value) {
    // 40000 gives 32767 and -40000 gives -32768.
    if (value > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    if (value < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(value);
}

std::int32_t saturate32(long long value) {
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace lumivane
