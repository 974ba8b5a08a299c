/*
 * Converts line breaks between item text and box text, copying all other characters unchanged.
 */
#include "text/BoxLineBreaks.h"

namespace lumivane {

std::string boxTextFromItem(std::string_view itemText) {
    std::string out;
    out.reserve(itemText.size());
    for (std::size_t i = 0; i < itemText.size(); ++i) {
        const char c = itemText[i];
        if (c == '\r') {
            out += '\n';
            // Skips the second half of a pair, so "\r\n" gives one break rather than two.
            if (i + 1 < itemText.size() && itemText[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string itemTextFromBox(std::string_view boxText) {
    std::string out;
    out.reserve(boxText.size());
    for (const char c : boxText) {
        // Expects no "\r" in the box text: "\r\n" would become "\r\r\n".
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace lumivane
