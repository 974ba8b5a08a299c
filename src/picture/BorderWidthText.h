#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace lumivane {

struct BorderWidthReading {
    std::int16_t width = 0;
    // The number lay beyond the 16-bit range and was held at its nearer end.
    bool clamped = false;
    friend bool operator==(const BorderWidthReading&, const BorderWidthReading&) = default;
};

// Reads a width box: the decimal number its text begins with (sign, digits,
// a decimal point, an exponent), rounded to the nearest whole number with
// halves to even. Spaces, tabs and line feeds are skipped wherever they
// stand; reading stops at the first character that cannot continue the
// number, and a text without a leading number gives 0. Numbers beyond the
// 16-bit range are held at -32768 or 32767 and say so.
BorderWidthReading readBorderWidth(std::string_view text);

// A width as its box shows it: " 0", " 12", "-3".
std::string borderWidthText(std::int16_t width);

}  // namespace lumivane
