/*
 * Reads a border width from free text in two stages. The text is first rewritten into a plain
 * number that std::from_chars accepts, then that number is parsed, rounded and held to 16 bits. No
 * failure is thrown for unreadable text: it ends as a width of 0 that is not marked as clamped.
 */
#include "picture/BorderWidthText.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "model/Numeric.h"

namespace lumivane {
namespace {

bool skipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

// The number's characters with the skipped blanks taken out, ending where
// the number does: an exponent counts only when digits follow it.
std::string leadingNumber(std::string_view text) {
    // Blanks go first, so the parsing below needs no blank handling: "1 2" is read as 12.
    std::string kept;
    for (char c : text) {
        if (!skipped(c)) kept += c;
    }
    std::size_t i = 0;
    // Moves i past a run of digits and tells whether there were any; callers note the start
    // beforehand to cut the run out.
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < kept.size() && digit(kept[i])) ++i;
        return i > from;
    };
    std::string number;
    if (i < kept.size() && (kept[i] == '+' || kept[i] == '-')) {
        // A plus sign is passed over but not copied, because std::from_chars rejects a leading
        // one.
        if (kept[i] == '-') number += '-';
        ++i;
    }
    std::size_t from = i;
    bool any = digits();
    number.append(kept, from, i - from);
    if (i < kept.size() && kept[i] == '.') {
        ++i;
        from = i;
        const bool fraction = digits();
        // A point without digits after it is dropped, so "5." becomes "5", while ".5" stays as it
        // is.
        if (fraction) number += '.' + kept.substr(from, i - from);
        any = any || fraction;
    }
    // A lone sign or point is no number, even though a minus may already have been copied.
    if (!any) return {};
    if (i < kept.size() && (kept[i] == 'e' || kept[i] == 'E' || kept[i] == 'd' || kept[i] == 'D')) {
        std::size_t at = i + 1;
        // The letter d is also taken as an exponent mark but written as e, the one std::from_chars
        // knows: "1d2x" becomes "1e2", which is 100.
        std::string exponent = "e";
        if (at < kept.size() && (kept[at] == '+' || kept[at] == '-')) exponent += kept[at++];
        i = at;
        from = i;
        if (digits()) number += exponent + kept.substr(from, i - from);
    }
    return number;
}

}  // namespace

BorderWidthReading readBorderWidth(std::string_view text) {
    const std::string number = leadingNumber(text);
    if (number.empty()) return {};
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    // On this error std::from_chars leaves value unchanged, so it has to be set here.
    if (error == std::errc::result_out_of_range) {
        // Too many digits or too large an exponent: huge, or next to nothing.
        const bool tiny = number.find("e-") != std::string::npos;
        value = tiny ? 0.0 : (number.front() == '-' ? -HUGE_VAL : HUGE_VAL);
    } else if (error != std::errc{}) {
        return {};
    }
    const std::int32_t whole = rnd(value);
    const std::int16_t width = clampToInt16(whole);
    // 40000 becomes 32767 and differs from whole, so it is marked. Infinity is tested separately,
    // so the mark does not depend on what rnd makes of it.
    return {width, width != whole || std::isinf(value)};
}

std::string borderWidthText(std::int16_t width) { return numberText(width); }

}  // namespace lumivane
