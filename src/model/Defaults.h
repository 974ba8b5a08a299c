#pragma once
#include <cstdint>

#include "model/AppState.h"

namespace lumivane {

// The values start-up sets before anything else: the tile minimum, the
// orientation, one tile across and down, and a picture window of 332 by 172
// pixels at the top of the screen. The later reset leaves all of these alone.
void applyStartupValues(AppState& state);

// Resets every other design field to its default, the rainbow choice to
// vivid in normal order, and the picker's and text dialog's selections.
void resetDesignDefaults(AppState& state);

// Both of the above, in start-up order, for a screen of the given twips per pixel.
AppState startupState(std::int16_t twipsPerPixelX = 15, std::int16_t twipsPerPixelY = 15);

}  // namespace lumivane
