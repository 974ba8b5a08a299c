/*
 * Turns the text of font fields into values a text item can store. The size text passes through a
 * lenient number reader, is rounded, and is then replaced by the default or clamped, so unreadable
 * input still yields a usable size. Applying the fields runs the name and size rules first and
 * stores the style ticks as 1 or 0.
 */
#include "text/FontChoice.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "model/Numeric.h"

namespace lumivane {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text without its blanks, which the number rule passes over wherever they stand.
std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (!isBlank(c)) out += c;
    return out;
}

}  // namespace

// Rebuilds the leading number in a form std::from_chars accepts, then lets it do the conversion.
// Whatever follows the number is ignored, so "1 2.5 pt" gives 12.5.
std::optional<double> leadingNumber(std::string_view text) {
    const std::string s = withoutBlanks(text);
    std::size_t i = 0;
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        // A leading plus is dropped because std::from_chars rejects it.
        if (s[i] == '-') number += '-';
        ++i;
    }
    bool digits = false;
    while (i < s.size() && isDigit(s[i])) {
        number += s[i++];
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        if (!digits) number += '0';  // the number reader wants a digit before the point
        number += s[i++];
        while (i < s.size() && isDigit(s[i])) {
            number += s[i++];
            digits = true;
        }
    }
    // Catches a lone sign or point: "." has already put "0." into the number, yet no digit was
    // read.
    if (!digits) return std::nullopt;
    // An exponent counts only with digits after it.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        // A "d" exponent is rewritten with "e", which std::from_chars understands; "1d2" gives
        // 100.
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        const std::size_t firstDigit = j;
        while (j < s.size() && isDigit(s[j])) exponent += s[j++];
        if (j > firstDigit) number += exponent;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: the nearest it can say.
        const bool negative = number.front() == '-';
        const bool tiny = number.find("e-") != std::string::npos;
        value = tiny ? 0.0 : (negative ? -HUGE_VAL : HUGE_VAL);
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    (void)end;
    return value;
}

std::string fontNameFromField(std::string_view field) {
    return field.empty() ? std::string(kDefaultFontName) : std::string(field);
}

std::int16_t fontSizeFromField(std::string_view field) {
    const std::int32_t size = rnd(leadingNumber(field).value_or(0.0));
    // Tested before clamping, which would otherwise turn 0 into 6. So "0.4" gives 18, while "1"
    // gives 6 and "500" gives 200.
    if (size == 0) return kDefaultFontSize;
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(size, kMinFontSize, kMaxFontSize));
}

std::string sizeFieldText(std::int16_t size) { return numberText(size); }

// Overwrites the item's font members only; its other members keep their values.
void applyFontFields(TextItem& item, const FontFields& fields) {
    item.fontName = fontNameFromField(fields.name);
    item.fontSize = fontSizeFromField(fields.size);
    item.bold = fields.styles[0] ? 1 : 0;
    item.italic = fields.styles[1] ? 1 : 0;
    item.underline = fields.styles[2] ? 1 : 0;
    item.strikethrough = fields.styles[3] ? 1 : 0;
}

}  // namespace lumivane
