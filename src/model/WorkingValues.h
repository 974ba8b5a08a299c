#pragma once
#include <array>
#include <cstdint>

namespace lumivane {

// What the colour picker edits.
enum ColorTarget : std::int16_t {
    TargetPatternColor = 0,
    TargetBorderColor = 1,
    TargetTextColor = 2,
};

// Values every window may read that are never saved with a design.
struct WorkingValues {
    std::int16_t rainbowPalette = 1;   // 0 natural, 1 vivid
    std::int16_t rainbowInverse = 0;   // 0 normal order, 1 inverted
    std::int16_t twipsPerPixelX = 15;
    std::int16_t twipsPerPixelY = 15;
    std::int16_t consoleFrameHeight = 0;  // pixels
    std::int16_t minTileSize = 12;        // pixels
    std::int16_t pictureScaleWidth = 0;   // pixels of the picture's display surface
    std::int16_t pictureScaleHeight = 0;
    bool showProgress = false;
    bool progressOnResize = false;
    bool loadingDesign = false;
    bool rainbowWindowOpen = false;
    bool pictureWindowOpen = false;
    bool textDialogOpen = false;
    bool borderDialogOpen = false;
    bool colorPickerOpen = false;

    // Selections of the colour picker and the text dialog.
    std::int16_t colorTarget = TargetPatternColor;
    std::int16_t selectedPatternColor = 0;
    std::int16_t selectedBorder = 0;
    std::int16_t selectedTextItem = 0;
    std::int16_t selectedTextPair = 0;
    std::array<std::int16_t, 8> lowerTextOffset = {2, 2, 2, 2, 2, 2, 2, 2};
};

}  // namespace lumivane
