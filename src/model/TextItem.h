#pragma once
#include <cstdint>
#include <string>

#include "model/RgbColor.h"

namespace lumivane {

// One of the sixteen text items over the picture. Texts are held as UTF-8;
// the design file converts them at its edge.
struct TextItem {
    std::string text;
    std::string fontName = "Arial";
    std::int16_t fontSize = 18;
    RgbColor color;
    std::int16_t bold = 0;
    std::int16_t italic = 0;
    std::int16_t underline = 0;
    std::int16_t strikethrough = 0;
    std::int16_t x = 0;  // left edge, pixels of the picture surface
    std::int16_t y = 0;  // top edge

    friend bool operator==(const TextItem&, const TextItem&) = default;
};

}  // namespace lumivane
