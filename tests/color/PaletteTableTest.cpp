/*
 * Checks the palette table and the functions that lead between colours, cells and pointer
 * positions. The table is text with a fixed width per cell, and the search and the cell reader
 * both depend on that layout, so it is checked by itself. One test plays the two against each
 * other over the whole table, another holds the fixed positions of the empty cells against the
 * text. The pointer mapping needs no table and is tested without the fixture.
 */
#include "color/PaletteTable.h"

#include <algorithm>
#include <limits>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace lumivane {

// Internal linkage keeps it out of other test files' way; being in the
// cell's own namespace lets the test macros find it.
static std::ostream& operator<<(std::ostream& os, const PaletteCell& cell) {
    return os << "(column " << cell.column << ", row " << cell.row << ")";
}

namespace {

// Column 999 lies outside 0 to 11, so this answer cannot be confused with a real cell. Test the
// column, since row 0 by itself is valid.
constexpr PaletteCell kNotFound{999, 0};

class PaletteTableTest : public ::testing::Test {
protected:
    const PaletteTable table = buildPalette();
};

TEST_F(PaletteTableTest, RowsAreTwelveCommaEndedCellsAndTextJoinsThem) {
    std::string joined;
    for (const std::string& row : table.paletteRows) {
        // Twelve cells of ten characters: three digits each for red, green and blue, then the
        // comma.
        ASSERT_EQ(row.size(), 120u);
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i % 10 == 9)
                EXPECT_EQ(row[i], ',') << "at " << i << " of " << row;
            else
                EXPECT_TRUE(row[i] >= '0' && row[i] <= '9') << "at " << i << " of " << row;
        }
        joined += row;
    }
    // 22 rows of 120 characters with nothing between them, so the character at index n belongs to
    // row n / 120 and column n % 120 / 10. An extra separator would shift every later cell.
    EXPECT_EQ(table.paletteText.size(), 2640u);
    EXPECT_EQ(table.paletteText, joined);
}

TEST_F(PaletteTableTest, FindsTheFirstCellHoldingTheColour) {
    struct Case {
        const char* what;
        std::int32_t red, green, blue;
        PaletteCell expected;
    };
    // Where a colour occurs twice, the first cell in reading order wins. Components are cut to
    // three digits: 1255 and -255 both become 255, and the most negative value, 2147483648 without
    // its sign, becomes 648 and matches nothing. Three times 999 spells the text of an empty cell,
    // yet must still come back as not found.
    const std::vector<Case> cases = {
        {"black", 0, 0, 0, {0, 0}},
        {"navy, first row", 0, 0, 128, {4, 0}},
        {"pure red before its ramp twin", 255, 0, 0, {1, 1}},
        {"silver before grey 192", 192, 192, 192, {7, 0}},
        {"grey 128 before grey row", 128, 128, 128, {0, 1}},
        {"lime before green ramp", 0, 255, 0, {2, 1}},
        {"yellow before yellow ramp", 255, 255, 0, {3, 1}},
        {"blue before blue ramp", 0, 0, 255, {4, 1}},
        {"cyan before cyan ramp", 0, 255, 255, {6, 1}},
        {"grey 160 before grey row", 160, 160, 160, {9, 1}},
        {"ramp full hue", 255, 168, 0, {6, 2}},
        {"irregular rose", 255, 135, 160, {2, 5}},
        {"irregular indigo", 64, 0, 192, {8, 9}},
        {"last colour, grey 16", 16, 16, 16, {7, 21}},
        {"not in the palette", 1, 2, 3, kNotFound},
        {"the regular value the rose cell does not hold", 255, 136, 160, kNotFound},
        {"one above a palette component", 256, 0, 0, kNotFound},
        // Keys use the last three digits of the unsigned text.
        {"above 999 keeps its last three digits", 1255, 0, 0, {1, 1}},
        {"negative drops its sign", -255, 0, 0, {1, 1}},
        {"negative small", 0, -128, 0, {2, 0}},
        {"most negative stays bounded", std::numeric_limits<std::int32_t>::min(), 0, 0, kNotFound},
        {"empty cell text never matches", 999, 999, 999, kNotFound},
        {"empty cell text by wrap-around", 1999, -999, 999, kNotFound},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findPaletteCell(table, c.red, c.green, c.blue), c.expected) << c.what;
}

TEST_F(PaletteTableTest, CellColourReadsTheCellsDigits) {
    struct Case {
        std::int16_t column, row;
        std::optional<RgbColor> expected;
    };
    // Columns run from 0 to 11 and rows from 0 to 21; one step past an edge gives no colour. An
    // empty cell gives none either, although its text consists of digits too.
    const std::vector<Case> cases = {
        {0, 0, RgbColor{0, 0, 0}},
        {9, 0, RgbColor{160, 200, 240}},
        {2, 5, RgbColor{255, 135, 160}},
        {8, 9, RgbColor{64, 0, 192}},
        {11, 20, RgbColor{112, 112, 112}},
        {7, 21, RgbColor{16, 16, 16}},
        {-1, 0, std::nullopt},
        {0, -1, std::nullopt},
        {12, 0, std::nullopt},
        {0, 22, std::nullopt},
        {999, 0, std::nullopt},
        {10, 0, std::nullopt},  // empty
        {8, 21, std::nullopt},  // empty
    };
    for (const Case& c : cases)
        EXPECT_EQ(paletteCellColor(table, c.column, c.row), c.expected) << c.column << ", " << c.row;
}

// Scans cell by cell, an independent route to the text search's first match.
TEST_F(PaletteTableTest, EveryColourIsFoundAtItsFirstCellInReadingOrder) {
    int coloured = 0;
    for (std::int16_t row = 0; row < 22; ++row) {
        for (std::int16_t column = 0; column < 12; ++column) {
            const auto color = paletteCellColor(table, column, row);
            if (!color) continue;
            ++coloured;
            PaletteCell first{column, row};
            // Walks the cells in reading order; i = 13 is column 1, row 1. It matches at the
            // latest on reaching the cell itself, and empty cells hold no value, so they never
            // equal a colour.
            for (std::int16_t i = 0; i < 22 * 12; ++i) {
                const PaletteCell earlier{static_cast<std::int16_t>(i % 12), static_cast<std::int16_t>(i / 12)};
                if (paletteCellColor(table, earlier.column, earlier.row) == color) {
                    first = earlier;
                    break;
                }
            }
            EXPECT_EQ(findPaletteCell(table, color->red, color->green, color->blue), first)
                << "colour of " << PaletteCell{column, row};
        }
    }
    // 264 cells less the 8 empty ones. Without this count the test would also pass if no cell gave
    // a colour.
    EXPECT_EQ(coloured, 22 * 12 - 8);
}

TEST_F(PaletteTableTest, EmptyCellsAreKnownByPositionAndMatchTheTable) {
    const std::vector<PaletteCell> empties = {{10, 0}, {11, 0}, {10, 1}, {11, 1},
                                              {8, 21}, {9, 21}, {10, 21}, {11, 21}};
    for (std::int16_t row = 0; row < 22; ++row) {
        for (std::int16_t column = 0; column < 12; ++column) {
            const PaletteCell cell{column, row};
            const bool listed = std::find(empties.begin(), empties.end(), cell) != empties.end();
            // isEmptyPaletteCell sees only the position, not the table, so a change to the table's
            // empty cells has to be made in both places. This check and the one on the text keep
            // them in step.
            EXPECT_EQ(isEmptyPaletteCell(cell), listed) << cell;
            // Takes the nine digits and leaves out the comma.
            const std::string text = table.paletteRows[row].substr(10 * column, 9);
            EXPECT_EQ(text == "999999999", listed) << cell;
        }
    }
}

TEST(PaletteCellAtTest, MapsPointerToCellAfterTheShift) {
    struct Case {
        float x, y;
        PaletteCell expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The expected cells follow from taking 2 off each coordinate, rounding, dividing by 8 across
    // and 6 down, and limiting the result to the palette. (9, 13) gives 7 / 8 = 0 and 11 / 6 = 1.
    // (100, 136) gives 98 / 8 = 12 and 134 / 6 = 22, which are held at 11 and 21. Not-a-number
    // must end at 0 and the infinities at the edges, so the limits have to cover them too.
    const std::vector<Case> cases = {
        {9, 13, {0, 1}},
        {0, 0, {0, 0}},
        {10, 14, {1, 2}},        // first pixels past the shift
        {9.4f, 7.4f, {0, 0}},    // rounds down, stays in column 0 and row 0
        {9.6f, 7.6f, {1, 1}},    // rounds up into column 1 and row 1
        {9.5f, 7.5f, {1, 1}},    // halves: 7.5 and 5.5 go to 8 and 6
        {0, 13.5f, {0, 2}},      // 11.5 goes to 12; cutting it off would stay in row 1
        {96, 132, {11, 21}},     // last pixel of the picture
        {100, 136, {11, 21}},    // past it on the larger surface
        {1e9f, 1e9f, {11, 21}},
        {-50, -50, {0, 0}},
        {-1e9f, -1e9f, {0, 0}},
        {nan, nan, {0, 0}},
        {inf, -inf, {11, 0}},
        {90, 3, {11, 0}},        // an empty cell is still a cell
    };
    for (const Case& c : cases)
        EXPECT_EQ(paletteCellAt(c.x, c.y), c.expected) << "pointer at (" << c.x << ", " << c.y << ")";
}

}  // namespace
}  // namespace lumivane
