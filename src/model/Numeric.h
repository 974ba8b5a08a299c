#pragma once
#include <cstdint>
#include <string>

namespace lumivane {

// rnd: the nearest whole number, a half going to the even neighbour
// (2.5 gives 2, 3.5 gives 4, -2.5 gives -2). Values beyond the 32-bit range
// saturate and NaN gives 0, so hostile inputs stay bounded.
std::int32_t rnd(double x);

// a \ b: whole-number division truncated toward zero. The divisor must not be 0.
constexpr std::int32_t idiv(std::int32_t a, std::int32_t b) { return a / b; }

// A number as text: one leading space when zero or positive, a minus sign
// in that place when negative (" 5", "-5").
std::string numberText(long long value);

// Saturating narrowing to the 16-bit fields of the design.
std::int16_t clampToInt16(long long value);

// Saturating narrowing to 32 bits, for lengths and positions formed in 64 bits.
std::int32_t saturate32(long long value);

}  // namespace lumivane
