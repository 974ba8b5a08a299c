#pragma once
#include <string>

#include "model/TextItem.h"
#include "render/Surface.h"

namespace lumivane {

// How a label's caption is made from its item's text: as stored when the
// picture window first loads, or with one trailing space when the items are
// applied (an empty text shows as " ", a text ending in a space keeps it).
enum class CaptionRule { AsStored, TrailingSpace };

std::string labelCaption(const std::string& text, CaptionRule rule);

// Everything a text label takes from its item.
struct TextLabelLook {
    int left = 0;  // pixels of the picture
    int top = 0;
    FontSpec font;
    RgbColor color;
    std::string caption;  // shown literally: "&" is a plain character
    friend bool operator==(const TextLabelLook&, const TextLabelLook&) = default;
};

TextLabelLook textLabelLook(const TextItem& item, CaptionRule rule);

}  // namespace lumivane
