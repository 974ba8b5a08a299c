/*
 * Derives what a label shows from a text item, with the caption rule deciding only the caption's
 * trailing space.
 */
#include "picture/TextLabels.h"

namespace lumivane {

std::string labelCaption(const std::string& text, CaptionRule rule) {
    if (rule == CaptionRule::AsStored) return text;
    // The empty test must come first, as back() on an empty string is undefined.
    if (!text.empty() && text.back() == ' ') return text;
    return text + ' ';
}

TextLabelLook textLabelLook(const TextItem& item, CaptionRule rule) {
    return {item.x,
            item.y,
            FontSpec{item.fontName, static_cast<double>(item.fontSize), item.bold != 0, item.italic != 0,
                     item.underline != 0, item.strikethrough != 0},
            item.color,
            labelCaption(item.text, rule)};
}

}  // namespace lumivane
