/*
 * Fills the application state with its start values in two parts that set separate fields, so the
 * reset can run again later without moving the picture window or changing the tiling.
 */
#include "model/Defaults.h"

namespace lumivane {

void applyStartupValues(AppState& state) {
    WorkingValues& w = state.working;
    Design& d = state.design;
    w.minTileSize = 12;
    d.orientation = 1;
    d.repeatX = 1;
    d.repeatY = 1;
    d.pictureLeft = 500;
    d.pictureTop = 0;
    // Reads the scale from the working values, which must therefore be set before this call: 332
    // pixels at 15 twips give 4980.
    d.pictureWidth = static_cast<std::int16_t>(startupPictureWidth * w.twipsPerPixelX);
    d.pictureHeight = static_cast<std::int16_t>(startupPictureHeight * w.twipsPerPixelY);
}

void resetDesignDefaults(AppState& state) {
    const Design defaults;
    Design& d = state.design;
    d.pattern = defaults.pattern;
    d.slant = defaults.slant;
    d.midPosition = defaults.midPosition;
    d.rainbowMode = defaults.rainbowMode;
    d.colors = defaults.colors;
    d.textItems = defaults.textItems;
    d.borders = defaults.borders;

    // Copied field by field, because assigning the whole struct would also overwrite the screen's
    // twips per pixel and the tile minimum.
    const WorkingValues fresh;
    WorkingValues& w = state.working;
    w.rainbowPalette = fresh.rainbowPalette;
    w.rainbowInverse = fresh.rainbowInverse;
    w.colorTarget = fresh.colorTarget;
    w.selectedPatternColor = fresh.selectedPatternColor;
    w.selectedBorder = fresh.selectedBorder;
    w.selectedTextPair = fresh.selectedTextPair;
    w.lowerTextOffset = fresh.lowerTextOffset;
}

AppState startupState(std::int16_t twipsPerPixelX, std::int16_t twipsPerPixelY) {
    AppState state;
    state.working.twipsPerPixelX = twipsPerPixelX;
    state.working.twipsPerPixelY = twipsPerPixelY;
    applyStartupValues(state);
    resetDesignDefaults(state);
    return state;
}

}  // namespace lumivane
