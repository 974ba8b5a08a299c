#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/RgbColor.h"

namespace lumivane {

inline constexpr std::int16_t kPaletteColumnCount = 12;
inline constexpr std::int16_t kPaletteRowCount = 22;
// Each cell is "RRRGGGBBB," and each row twelve of them.
inline constexpr std::size_t kPaletteCellChars = 10;
inline constexpr std::size_t kPaletteRowChars = kPaletteCellChars * kPaletteColumnCount;
// The column a colour search reports when the colour is not in the palette.
inline constexpr std::int16_t kPaletteColumnNotFound = 999;

// The fixed colour palette in its text form. Built once at start-up and
// read-only afterwards.
struct PaletteTable {
    std::array<std::string, kPaletteRowCount> paletteRows;  // row 0 is the top row
    std::string paletteText;                                 // the rows joined, row 0 first
};

struct PaletteCell {
    std::int16_t column = 0;
    std::int16_t row = 0;
    friend bool operator==(const PaletteCell&, const PaletteCell&) = default;
};

// The palette with its 22 fixed rows.
PaletteTable buildPalette();

// The first cell in reading order that holds exactly this colour, or
// column 999, row 0. Each component is keyed by the last three digits of its
// unsigned decimal text, so -255 and 1255 both search for 255. Empty cells
// never match, not even (999, 999, 999).
PaletteCell findPaletteCell(const PaletteTable& table, std::int32_t red, std::int32_t green, std::int32_t blue);

// The colour of one cell; nothing for a cell outside 12 × 22 or an empty cell.
std::optional<RgbColor> paletteCellColor(const PaletteTable& table, std::int16_t column, std::int16_t row);

bool isPaletteCellInRange(PaletteCell cell);

// The cells that hold no colour, known by position: columns 10 and 11 of
// rows 0 and 1, columns 8 to 11 of row 21.
bool isEmptyPaletteCell(PaletteCell cell);

// The cell under a pointer at (x, y) in pixels of the palette surface:
// 2 pixels off both axes, rounded, then 8 × 6 cells, clamped into the palette.
PaletteCell paletteCellAt(float x, float y);

}  // namespace lumivane
