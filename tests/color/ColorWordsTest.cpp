#include <gtest/gtest.h>

#include "color/ColorWords.h"

namespace lumivane {
namespace {

TEST(ColorWords, ColoursAreSpokenInTheSlidersOrder) {
    EXPECT_EQ(colorWords({255, 105, 180}), "red 255, green 105, blue 180");
    EXPECT_EQ(colorWords({0, 0, 0}), "red 0, green 0, blue 0");
}

TEST(ColorWords, ThePaletteIsNamedByTheCellsColour) {
    const PaletteTable table = buildPalette();
    const auto red = paletteCellColor(table, 1, 1);
    ASSERT_TRUE(red);
    EXPECT_EQ(paletteName(table, {1, 1}), "Palette: " + colorWords(*red));
    // Empty cells and cells outside name the palette alone.
    EXPECT_EQ(paletteName(table, {10, 0}), "Palette");
    EXPECT_EQ(paletteName(table, {12, 0}), "Palette");
}

TEST(ColorWords, TheKeyboardMarkStepsOverEmptyCellsAndStopsAtTheEdges) {
    struct Case {
        PaletteCell from;
        int dx, dy;
        PaletteCell to;
    };
    const Case cases[] = {
        {{0, 0}, 1, 0, {1, 0}},
        {{0, 0}, -1, 0, {0, 0}},    // left edge
        {{0, 0}, 0, -1, {0, 0}},    // top edge
        {{7, 21}, 1, 0, {7, 21}},   // nothing right of column 7 on the last row
        {{9, 0}, 1, 0, {9, 0}},     // nor right of column 9 on the top row
        {{10, 3}, 0, -1, {10, 2}},
        {{10, 2}, 0, -1, {10, 2}},  // above it only empty cells, then the edge
        {{11, 20}, 0, 1, {11, 20}},  // row 21 has no cell under column 11
        {{5, 21}, 0, 1, {5, 21}},   // bottom edge
        {{4, 4}, 0, 0, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.column << "," << c.from.row << " by " << c.dx << "," << c.dy);
        EXPECT_EQ(paletteCellMoved(c.from, c.dx, c.dy), c.to);
    }
}

TEST(ColorWords, EveryCellWithAColourCanBeReachedFromTheFirst) {
    // Right along each row, then down the first column: no cell is cut off.
    PaletteCell at{0, 0};
    int reached = 0;
    for (int row = 0; row < kPaletteRowCount; ++row) {
        PaletteCell walk = at;
        ++reached;
        for (;;) {
            const PaletteCell next = paletteCellMoved(walk, 1, 0);
            if (next == walk) break;
            walk = next;
            ++reached;
        }
        at = paletteCellMoved(at, 0, 1);
    }
    EXPECT_EQ(reached, kPaletteColumnCount * kPaletteRowCount - 2 * 2 - 4);
}

}  // namespace
}  // namespace lumivane
