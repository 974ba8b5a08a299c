/*
 * Composes spoken names by joining caption lookups with fixed words; stored tool tips and option
 * captions first pass through the space trimming, and a failed lookup gives an empty or shortened
 * name.
 */
#include "console/ControlNames.h"

#include <array>

#include "color/ColorWords.h"
#include "console/ToolTipLogic.h"
#include "model/PatternKind.h"

namespace lumivane {

std::string_view colorBoxCaption(int index) {
    static constexpr std::array<std::string_view, 3> captions = {"Left/ Center", "Mid", "Right/ Brim"};
    // Must come before the cast, which would turn -1 into a huge subscript.
    if (index < 0 || index > 2) return {};
    return captions[static_cast<std::size_t>(index)];
}

std::string colorBoxName(int index, RgbColor color) {
    return std::string(colorBoxCaption(index)) + " colour: " + colorWords(color);
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    // Text of spaces alone ends here; substr would throw on npos.
    if (first == std::string_view::npos) return {};
    // For "  Open " first is 2 and the last letter is at 5, so the length is 4.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string toolbarButtonName(int index) {
    const auto tip = storedToolTip(index);
    return tip ? std::string(trimmed(*tip)) : std::string();
}

std::string previewName(int pattern) {
    const std::string_view caption = patternCaption(pattern);
    return caption.empty() ? std::string("Preview") : "Preview: " + std::string(caption);
}

std::string swatchName(std::string_view optionCaption) { return std::string(trimmed(optionCaption)) + " rainbow"; }

}  // namespace lumivane
