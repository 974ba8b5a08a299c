#include "color/PaletteTable.h"

#include <algorithm>

#include "model/Numeric.h"

namespace lumivane {
namespace {

// Each row as two halves of six cells: columns 0 to 5, then 6 to 11.
// The values are kept exactly as the palette has always had them, the odd
// ones included (row 5 column 2 has green 135, row 9 column 8 blue 192).
constexpr std::array<std::array<const char*, 2>, kPaletteRowCount> kRowHalves = {{
    {"000000000,128000000,000128000,128128000,000000128,128000128,",
     "000128128,192192192,192216192,160200240,999999999,999999999,"},  // 0 standard colours, first ten
    {"128128128,255000000,000255000,255255000,000000255,255000255,",
     "000255255,255255255,255248240,160160160,999999999,999999999,"},  // 1 standard colours, second ten
    {"255240208,255224176,255208128,255192096,255184064,255168032,",
     "255168000,224144000,176120000,144096000,112072000,080048000,"},  // 2 orange
    {"255224208,255200176,255168144,255136096,255112064,255080032,",
     "255080000,208072000,176064000,144048000,112032000,080024000,"},  // 3 red-orange
    {"255208208,255176176,255144144,255104096,255072064,255032032,",
     "255000000,208000000,176000000,144000000,112000000,080000000,"},  // 4 red
    {"255208224,255176192,255135160,255104144,255072112,255032080,",
     "255000080,208000064,176000048,144000048,112000032,080000016,"},  // 5 rose
    {"255208240,255176224,255144208,255104192,255072176,255032160,",
     "255000160,208000144,176000112,144000096,112000080,080000048,"},  // 6 pink
    {"255208255,255176255,255144255,255104255,255072255,255032255,",
     "240000240,208000208,176000176,144000144,112000112,080000080,"},  // 7 magenta
    {"240208255,224176255,208144255,192104255,176072255,160032255,",
     "176000255,144000208,112000176,096000144,064000112,048000080,"},  // 8 violet
    {"224208255,192176255,176144255,144104255,112072255,080032255,",
     "080000255,064000208,064000192,048000144,032000112,016000080,"},  // 9 indigo
    {"208208255,176176255,144144255,112104255,064072255,032032255,",
     "000000255,000000208,000000176,000000144,000000112,000000080,"},  // 10 blue
    {"208224255,176192255,128168255,112144255,064112255,032088255,",
     "000080255,000072208,000064192,000048144,000032112,000024080,"},  // 11 azure
    {"208240255,176224255,128208255,096192255,064184255,032168255,",
     "000168255,000144208,000120176,000096144,000072112,000048080,"},  // 12 sky blue
    {"208255255,176255255,144255255,112255255,064255255,032255255,",
     "000255255,000216208,000184176,000144144,000112112,000080080,"},  // 13 cyan
    {"208255240,176255224,144255208,112255192,064255176,032255160,",
     "000255160,000216144,000184128,000144096,000112064,000080048,"},  // 14 aquamarine
    {"208255224,176255192,128255160,096255144,064255112,032255080,",
     "000255080,000216064,000184048,000144048,000112032,000080016,"},  // 15 spring green
    {"208255208,176255176,144255144,112255112,064255064,032255032,",
     "000255000,000216000,000184000,000152000,000112000,000080000,"},  // 16 green
    {"224255208,192255176,160255144,144255096,112255064,080255032,",
     "080255000,064216000,064184000,048152000,032112000,016080000,"},  // 17 yellow-green
    {"240255208,224255176,208255144,192255096,176255064,160255032,",
     "160255000,144216000,112184000,096144000,064112000,048080000,"},  // 18 chartreuse
    {"255255208,255255176,255255144,255255112,255255064,255255032,",
     "255255000,208216000,176184000,144144000,112112000,080080000,"},  // 19 yellow
    {"240240240,224224224,216216216,208208208,192192192,176176176,",
     "168168168,160160160,144144144,128128128,120120120,112112112,"},  // 20 light greys
    {"096096096,080080080,072072072,056056056,048048048,032032032,",
     "024024024,016016016,999999999,999999999,999999999,999999999,"},  // 21 dark greys
}};

// The last three digits of a component's decimal text without its sign:
// 7 gives "007", 1255 gives "255", -5 gives "005".
std::string componentKey(std::int32_t value) {
    // Widened first, so the most negative value still has a magnitude.
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    const std::string text = "000" + std::to_string(magnitude);
    return text.substr(text.size() - 3);
}

// Three decimal digits at `at`, or nothing if any of them is not a digit.
std::optional<std::int32_t> readThreeDigits(const std::string& text, std::size_t at) {
    if (at + 3 > text.size()) return std::nullopt;
    std::int32_t value = 0;
    for (std::size_t i = at; i < at + 3; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

PaletteTable buildPalette() {
    PaletteTable table;
    for (std::size_t r = 0; r < kRowHalves.size(); ++r) {
        table.paletteRows[r] = std::string(kRowHalves[r][0]) + kRowHalves[r][1];
        table.paletteText += table.paletteRows[r];
    }
    return table;
}

PaletteCell findPaletteCell(const PaletteTable& table, std::int32_t red, std::int32_t green, std::int32_t blue) {
    const PaletteCell notFound{kPaletteColumnNotFound, 0};
    const std::string key = componentKey(red) + componentKey(green) + componentKey(blue);
    const std::string& text = table.paletteText;
    // In a sound table every nine-digit run is a whole cell; the alignment
    // check only keeps a damaged table from giving a cell that is not there.
    // Empty cells hold "999999999" and must not answer that key.
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        const std::size_t row = at / kPaletteRowChars;
        if (at % kPaletteCellChars != 0 || row >= kPaletteRowCount) continue;
        const PaletteCell cell{static_cast<std::int16_t>(at % kPaletteRowChars / kPaletteCellChars),
                               static_cast<std::int16_t>(row)};
        if (!isEmptyPaletteCell(cell)) return cell;
    }
    return notFound;
}

std::optional<RgbColor> paletteCellColor(const PaletteTable& table, std::int16_t column, std::int16_t row) {
    const PaletteCell cell{column, row};
    if (!isPaletteCellInRange(cell) || isEmptyPaletteCell(cell)) return std::nullopt;
    const std::string& text = table.paletteRows[static_cast<std::size_t>(row)];
    const std::size_t start = kPaletteCellChars * static_cast<std::size_t>(column);
    const auto red = readThreeDigits(text, start);
    const auto green = readThreeDigits(text, start + 3);
    const auto blue = readThreeDigits(text, start + 6);
    if (!red || !green || !blue) return std::nullopt;
    return RgbColor{*red, *green, *blue};
}

bool isPaletteCellInRange(PaletteCell cell) {
    return cell.column >= 0 && cell.column < kPaletteColumnCount && cell.row >= 0 && cell.row < kPaletteRowCount;
}

bool isEmptyPaletteCell(PaletteCell cell) {
    if (cell.row == 0 || cell.row == 1) return cell.column == 10 || cell.column == 11;
    if (cell.row == 21) return cell.column >= 8 && cell.column <= 11;
    return false;
}

PaletteCell paletteCellAt(float x, float y) {
    // With the 2-pixel shift a cell's first pixel column and row still count
    // for the cell before it.
    const std::int32_t column = idiv(rnd(static_cast<double>(x) - 2.0), 8);
    const std::int32_t row = idiv(rnd(static_cast<double>(y) - 2.0), 6);
    return {static_cast<std::int16_t>(std::clamp<std::int32_t>(column, 0, kPaletteColumnCount - 1)),
            static_cast<std::int16_t>(std::clamp<std::int32_t>(row, 0, kPaletteRowCount - 1))};
}

}  // namespace lumivane
