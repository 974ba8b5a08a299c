#pragma once
#include <string>

#include "color/PaletteTable.h"
#include "model/RgbColor.h"

namespace lumivane {

// A colour in the words a screen reader speaks, in the order and numbers the
// picker's three sliders show: "red 255, green 105, blue 180".
std::string colorWords(RgbColor color);

// The palette as a screen reader names it: "Palette: " and the words of the
// colour in `cell`, or "Palette" alone for an empty cell or one outside it.
std::string paletteName(const PaletteTable& table, PaletteCell cell);

// Where the keyboard's mark goes from `from` by (dx, dy) cells: one cell at a
// time, stopping at the palette's edges and stepping over the empty cells in
// the way. A move that finds no cell with a colour stays where it was.
PaletteCell paletteCellMoved(PaletteCell from, int dx, int dy);

}  // namespace lumivane
