/*
 * Builds the names from caption lookups and the arguments alone, keeping no state between calls,
 * so a name must be made again when its size or caption changes.
 */
#include "picture/PictureNames.h"

#include <cctype>

#include "model/PatternKind.h"
#include "picture/BorderDialogLayout.h"

namespace lumivane {

std::string pictureName(int pattern, int width, int height) {
    const std::string_view caption = patternCaption(pattern);
    std::string name = "Picture: ";
    // The comma goes in with the caption, so a pattern without one gives "Picture: 320 × 240
    // pixels".
    if (!caption.empty()) name += std::string(caption) + ", ";
    return name + std::to_string(width) + " \u00D7 " + std::to_string(height) + " pixels";
}

std::string textLabelName(std::string_view caption) {
    std::string name;
    // Spaces and breaks are only noted here and written before the next other character, so a run
    // becomes one space and a trailing run is dropped: " A \r\n B " gives "A B".
    bool pendingSpace = false;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        if (c == '\r' || c == '\n') {
            // CR LF is one break.
            if (c == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n') ++i;
            pendingSpace = true;
            continue;
        }
        if (c == ' ') {
            pendingSpace = true;
            continue;
        }
        if (pendingSpace && !name.empty()) name += ' ';
        pendingSpace = false;
        name += c;
    }
    return name;
}

std::string borderWidthName(int index) { return std::string(borderCaption(index)) + " border width"; }

std::string borderColorName(int index) {
    std::string caption = borderCaption(index);
    // std::tolower is undefined for negative values other than EOF, which a plain char may hold,
    // hence the cast to unsigned char.
    for (char& c : caption) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "Color of the " + caption + " border";
}

}  // namespace lumivane
