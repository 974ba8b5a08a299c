/*
 * Maps a pattern number to its caption; the table's order must follow the values of PatternKind.
 */
#include "model/PatternKind.h"

#include <array>

namespace lumivane {

std::string_view patternCaption(int pattern) {
    static constexpr std::array<std::string_view, patternKindCount> captions = {
        "Plain Gradation", "Vague Ellipse", "Ellipse",      "Filled Square",
        "Crossing Pleats", "Background",    "Vague Sphere", "Sphere",
        "Sandglass",       "Wave",          "Vague Diamond", "Diamond",
    };
    // Checked before the cast, which would turn a negative number into a huge index.
    if (pattern < 0 || pattern >= patternKindCount) return {};
    return captions[static_cast<std::size_t>(pattern)];
}

}  // namespace lumivane
