#include "color/PalettePicture.h"

#include <algorithm>

namespace lumivane {
namespace {

constexpr std::int32_t kCellWidth = 8;
constexpr std::int32_t kCellHeight = 6;
constexpr RgbColor kEmptyAreaGrey = kLightGrey;
constexpr RgbColor kRed{255, 0, 0};
constexpr std::int32_t kDarkening = 76;

// The ramp rows run as unbroken bands; the rest are separate boxes.
bool isRampRow(std::int32_t row) { return row >= 2 && row <= 19; }

RgbColor darkened(RgbColor c) {
    const auto down = [](std::int32_t v) { return std::max(v - kDarkening, 0); };
    return {down(c.red), down(c.green), down(c.blue)};
}

RgbColor inverted(RgbColor c) { return {255 - c.red, 255 - c.green, 255 - c.blue}; }

// Fills columns first..last of a row. Boxed rows leave the cells' last
// pixel column and row alone, so the white beneath shows as the separators.
void fillCells(Surface& surface, std::int32_t row, std::int32_t first, std::int32_t last, RgbColor color) {
    const std::int32_t inset = isRampRow(row) ? 0 : 1;
    surface.filledBox({kCellWidth * first + 1, kCellHeight * row + 1},
                      {kCellWidth * (last + 1) - inset, kCellHeight * (row + 1) - inset}, color);
}

}  // namespace

void drawPalettePicture(Surface& surface, const PaletteTable& table, bool dark) {
    const auto shade = [dark](RgbColor c) { return dark ? darkened(c) : c; };
    surface.setDrawWidth(1);
    // White under everything gives the left and top edges and the separators.
    surface.filledBox({0, 0}, {kPalettePictureWidth - 1, kPalettePictureHeight - 1}, shade(kWhite));
    for (std::int16_t row = 0; row < kPaletteRowCount; ++row) {
        std::int16_t firstEmpty = kPaletteColumnCount;
        for (std::int16_t column = 0; column < kPaletteColumnCount; ++column) {
            if (isEmptyPaletteCell({column, row})) {
                firstEmpty = std::min(firstEmpty, column);
                continue;
            }
            const RgbColor color = paletteCellColor(table, column, row).value_or(kEmptyAreaGrey);
            fillCells(surface, row, column, column, shade(color));
        }
        // A row's empty cells all sit at its right end: one grey box across them.
        if (firstEmpty < kPaletteColumnCount)
            fillCells(surface, row, firstEmpty, kPaletteColumnCount - 1, shade(kEmptyAreaGrey));
    }
    surface.keepAsPicture();
}

void markPaletteCell(Surface& surface, const PaletteTable& table, PaletteCell cell) {
    surface.clear();
    if (!isPaletteCellInRange(cell)) return;
    RgbColor outline = kRed;
    const auto own = paletteCellColor(table, cell.column, cell.row);
    if (isRampRow(cell.row) && own) {
        outline = inverted(*own);
    } else if (cell == PaletteCell{1, 1}) {
        outline = kBlack;  // the pure red cell would hide a red outline
    }
    const std::int32_t x = kCellWidth * cell.column;
    const std::int32_t y = kCellHeight * cell.row;
    surface.setDrawWidth(1);
    surface.box({x, y}, {x + kCellWidth, y + kCellHeight}, outline);
}

void showColorInPalette(Surface& surface, const PaletteTable& table, RgbColor color) {
    markPaletteCell(surface, table, findPaletteCell(table, color.red, color.green, color.blue));
}

}  // namespace lumivane
