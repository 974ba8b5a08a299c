#include "color/PalettePicture.h"

#include <algorithm>
#include <cmath>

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

// The palette's pixels at a ratio: pixel v covers surface pixels
// edge(v) .. edge(v + 1) - 1.
struct PaletteScale {
    double ratio;
    std::int32_t edge(std::int32_t v) const { return static_cast<std::int32_t>(std::lround(v * ratio)); }
    // Fills palette pixels a..b (inclusive corners).
    void fill(Surface& surface, Point a, Point b, RgbColor color) const {
        surface.filledBox({edge(a.x), edge(a.y)}, {edge(b.x + 1) - 1, edge(b.y + 1) - 1}, color);
    }
};

// Fills columns first..last of a row. Boxed rows leave the cells' last
// pixel column and row alone, so the white beneath shows as the separators.
void fillCells(Surface& surface, const PaletteScale& scale, std::int32_t row, std::int32_t first, std::int32_t last,
               RgbColor color) {
    const std::int32_t inset = isRampRow(row) ? 0 : 1;
    scale.fill(surface, {kCellWidth * first + 1, kCellHeight * row + 1},
               {kCellWidth * (last + 1) - inset, kCellHeight * (row + 1) - inset}, color);
}

}  // namespace

void drawPalettePicture(Surface& surface, const PaletteTable& table, bool dark, double ratio) {
    const auto shade = [dark](RgbColor c) { return dark ? darkened(c) : c; };
    const PaletteScale scale{ratio};
    surface.setDrawWidth(1);
    // White under everything gives the left and top edges and the separators.
    scale.fill(surface, {0, 0}, {kPalettePictureWidth - 1, kPalettePictureHeight - 1}, shade(kWhite));
    for (std::int16_t row = 0; row < kPaletteRowCount; ++row) {
        std::int16_t firstEmpty = kPaletteColumnCount;
        for (std::int16_t column = 0; column < kPaletteColumnCount; ++column) {
            if (isEmptyPaletteCell({column, row})) {
                firstEmpty = std::min(firstEmpty, column);
                continue;
            }
            const RgbColor color = paletteCellColor(table, column, row).value_or(kEmptyAreaGrey);
            fillCells(surface, scale, row, column, column, shade(color));
        }
        // A row's empty cells all sit at its right end: one grey box across them.
        if (firstEmpty < kPaletteColumnCount)
            fillCells(surface, scale, row, firstEmpty, kPaletteColumnCount - 1, shade(kEmptyAreaGrey));
    }
    surface.keepAsPicture();
}

void markPaletteCell(Surface& surface, const PaletteTable& table, PaletteCell cell, double ratio) {
    surface.clear();
    if (!isPaletteCellInRange(cell)) return;
    RgbColor outline = kRed;
    const auto own = paletteCellColor(table, cell.column, cell.row);
    if (isRampRow(cell.row) && own) {
        outline = inverted(*own);
    } else if (cell == PaletteCell{1, 1}) {
        outline = kBlack;  // the pure red cell would hide a red outline
    }
    // A one-pixel outline over the cell's edges, its far ones included,
    // drawn inside them: wider at a larger ratio, never beyond them.
    const std::int32_t x = kCellWidth * cell.column;
    const std::int32_t y = kCellHeight * cell.row;
    const PaletteScale scale{ratio};
    surface.setPenStyle(PenStyle::InsideSolid);
    surface.setDrawWidth(std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(ratio))));
    surface.box({scale.edge(x), scale.edge(y)},
                {scale.edge(x + kCellWidth + 1) - 1, scale.edge(y + kCellHeight + 1) - 1}, outline);
    surface.setDrawWidth(1);
}

void showColorInPalette(Surface& surface, const PaletteTable& table, RgbColor color, double ratio) {
    markPaletteCell(surface, table, findPaletteCell(table, color.red, color.green, color.blue), ratio);
}

}  // namespace lumivane
