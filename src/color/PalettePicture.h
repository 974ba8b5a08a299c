#pragma once
#include <cstdint>

#include "color/PaletteTable.h"
#include "model/RgbColor.h"
#include "render/Surface.h"

namespace lumivane {

// The palette picture's size in pixels: 12 cells of 8 and 22 of 6, plus the
// white line along the left and top edges.
inline constexpr std::int32_t kPalettePictureWidth = 97;
inline constexpr std::int32_t kPalettePictureHeight = 133;

// The palette is laid out in the pixels above; `ratio` draws it at that
// many surface pixels to one of them (a screen's device pixel ratio), each
// edge on the nearest surface pixel, lines ratio pixels thick (at least one).

// Draws the palette picture at the surface's top left and keeps it as the
// picture that clear() returns to. The dark copy, laid over the palette
// while it is disabled, has every component 76 lower, floored at 0.
void drawPalettePicture(Surface& surface, const PaletteTable& table, bool dark, double ratio = 1);

// Clears any earlier mark, then outlines the cell unless it lies outside the
// palette: ramp cells in their inverse colour, the other rows in red, and
// the pure red cell (column 1, row 1) in black.
void markPaletteCell(Surface& surface, const PaletteTable& table, PaletteCell cell, double ratio = 1);

// Marks the colour's first cell; a colour not in the palette leaves no mark.
void showColorInPalette(Surface& surface, const PaletteTable& table, RgbColor color, double ratio = 1);

}  // namespace lumivane
