/*
 * Words a colour for a screen reader and walks the keyboard's mark across the palette, taking
 * every colour and empty cell from the palette table.
 */
#include "color/ColorWords.h"

namespace lumivane {

std::string colorWords(RgbColor color) {
    return "red " + std::to_string(color.red) + ", green " + std::to_string(color.green) + ", blue " +
           std::to_string(color.blue);
}

std::string paletteName(const PaletteTable& table, PaletteCell cell) {
    const auto color = paletteCellColor(table, cell.column, cell.row);
    return color ? "Palette: " + colorWords(*color) : std::string("Palette");
}

PaletteCell paletteCellMoved(PaletteCell from, int dx, int dy) {
    PaletteCell at = from;
    for (;;) {
        const PaletteCell next{static_cast<std::int16_t>(at.column + dx), static_cast<std::int16_t>(at.row + dy)};
        // A zero step ends here, or it would circle on an empty cell. Right from column 9, row 0
        // passes 10 and 11, leaves the palette and returns column 9.
        if (!isPaletteCellInRange(next) || (dx == 0 && dy == 0)) return from;
        if (!isEmptyPaletteCell(next)) return next;
        at = next;
    }
}

}  // namespace lumivane
