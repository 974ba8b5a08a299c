#pragma once
#include <array>
#include <cstdint>

#include "model/BorderSide.h"
#include "model/RgbColor.h"
#include "model/TextItem.h"
#include "model/TwipScale.h"

namespace lumivane {

inline constexpr int textItemCount = 16;
inline constexpr int borderCount = 4;
inline constexpr int patternColorCount = 3;

// The picture window's outer size at start-up, pixels.
inline constexpr int startupPictureWidth = 332;
inline constexpr int startupPictureHeight = 172;

// Every setting of one design, in design-file order. A freshly made Design
// holds the start-up defaults for a screen of 15 twips per pixel; use
// startupState() for the defaults of another screen.
struct Design {
    std::int16_t pictureLeft = 500;    // twips
    std::int16_t pictureTop = 0;       // twips
    std::int16_t pictureWidth = startupPictureWidth * kCommonTwipsPerPixel;    // outer width, twips
    std::int16_t pictureHeight = startupPictureHeight * kCommonTwipsPerPixel;  // outer height, twips
    std::int16_t pattern = 4;          // PatternKind; CrossingPleats
    std::int16_t orientation = 1;      // 1 along the width, anything else along the height
    std::int16_t slant = 0;            // -10..10
    std::int16_t midPosition = 10;     // 0..20 twentieths
    std::int16_t repeatX = 1;          // 1..10
    std::int16_t repeatY = 1;          // 1..6
    std::int16_t rainbowMode = 0;      // 0 off, 1..4 palette and order
    std::array<RgbColor, patternColorCount> colors = {
        RgbColor{255, 104, 192}, RgbColor{32, 0, 112}, RgbColor{0, 216, 208}};
    std::array<TextItem, textItemCount> textItems = defaultTextItems();
    std::array<BorderSide, borderCount> borders = {};

    friend bool operator==(const Design&, const Design&) = default;

    static std::array<TextItem, textItemCount> defaultTextItems();
};

// The three pattern colours: left or centre, mid, right or brim.
enum PatternColorIndex { ColorLeftCenter = 0, ColorMid = 1, ColorRightBrim = 2 };

}  // namespace lumivane
