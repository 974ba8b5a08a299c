/*
 * Words the names that tell a screen reader the text dialog's controls apart, and steps a tab
 * number round the strip.
 */
#include "text/TextControlNames.h"

#include "text/TextTabs.h"

namespace lumivane {
namespace {

// The caption of tab `pair` in the strip's ";"-separated captions.
std::string tabCaption(int pair) {
    std::string_view rest = kTextTabCaptions;
    for (int i = 0; i < pair; ++i) {
        const auto semicolon = rest.find(';');
        // Too few captions give a made-up one: pair 8 becomes "#9".
        if (semicolon == std::string_view::npos) return "#" + std::to_string(pair + 1);
        rest.remove_prefix(semicolon + 1);
    }
    return std::string(rest.substr(0, rest.find(';')));
}

}  // namespace

std::string textTabsName(int pair, int tabCount) {
    return "Texts " + tabCaption(pair) + " of " + std::to_string(tabCount);
}

std::string textBoxName(int k) { return k == 0 ? "Upper text" : "Lower text"; }

std::string fontButtonName(int k) { return "Font of the " + std::string(k == 0 ? "upper" : "lower") + " text"; }

int steppedPair(int pair, int tabCount, int step) {
    if (tabCount <= 0) return 0;
    // The remainder of a negative number is negative, so tabCount is added: -1 of 8 gives 7.
    return ((pair + step) % tabCount + tabCount) % tabCount;
}

}  // namespace lumivane
