/*
 * Filters the text of a box down to what a design file can hold, and words the hint from the
 * refusals that the filter recorded.
 */
#include "text/StorableText.h"

#include "design/Cp1252.h"

namespace lumivane {

StorableText keepStorable(std::u32string_view boxText, std::size_t maxBytes) {
    StorableText result;
    std::size_t bytes = 0;
    for (const char32_t c : boxText) {
        if (!cp1252CanHold(c)) {
            if (result.refused.find(c) == std::u32string::npos) result.refused += c;
            continue;
        }
        const std::size_t size = c == U'\n' ? 2 : 1;  // a box's line break is "\r\n" in the file
        if (bytes + size > maxBytes) {
            // The scan goes on after this, so a shorter character can still fit: with one byte
            // left, a line break is dropped but an "a" right after it is kept.
            result.tooLong = true;
            continue;
        }
        bytes += size;
        result.kept += c;
    }
    return result;
}

std::string refusalHint(const StorableText& result) {
    std::string hint;
    if (!result.refused.empty()) {
        hint = "A design file cannot keep";
        for (const char32_t c : result.refused) {
            hint += ' ';
            appendUtf8(hint, c);
        }
        hint += "; not taken.";
    }
    if (result.tooLong) {
        if (!hint.empty()) hint += ' ';
        hint += "A text holds at most " + std::to_string(maxStringBytes) +
                " characters in a design file; the rest was not taken.";
    }
    return hint;
}

}  // namespace lumivane
