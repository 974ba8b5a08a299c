#pragma once
#include <cstdint>

#include "model/RgbColor.h"

namespace lumivane {

// One of the four borders, in the order top, left, bottom, right.
struct BorderSide {
    std::int16_t width = 0;  // pixels; 0 draws no border
    RgbColor color;

    friend bool operator==(const BorderSide&, const BorderSide&) = default;
};

enum BorderIndex { BorderTop = 0, BorderLeft = 1, BorderBottom = 2, BorderRight = 3 };

}  // namespace lumivane
