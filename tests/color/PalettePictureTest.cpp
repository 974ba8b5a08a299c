/*
 * Checks how the palette picture is drawn and how one of its cells is marked. Each test lets a
 * drawing function write into a RecordingSurface, then compares the recorded calls, or the pixels
 * PixelGrid derives from them, with fixed expectations. Both kinds of check rest on one geometry:
 * column c begins at the line x = 8c and row r at the line y = 6r. The marking tests take a new
 * surface for each case, so that calls from an earlier case cannot enter the counts.
 */
#include "color/PalettePicture.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "support/RecordingSurface.h"

namespace lumivane {
namespace {

using test::boxCall;
using test::Call;
using test::CallKind;
using test::RecordingSurface;

constexpr RgbColor kWhite{255, 255, 255};
constexpr RgbColor kGrey{192, 192, 192};

// Paints the recorded filled boxes, corners inclusive, into a pixel grid the
// size of the palette picture, so the picture can be checked pixel by pixel.
class PixelGrid {
public:
    // Replays the calls in recorded order, so a later box overwrites an earlier one. The corners
    // may come in either order: min and max sort them and also clip the box to the picture, which
    // keeps index() inside the vector. A box from (16, 6) to (8, 0) thus fills x 8 to 16 and y 0
    // to 6.
    explicit PixelGrid(const std::vector<Call>& calls)
        : pixels_(static_cast<std::size_t>(kPalettePictureWidth * kPalettePictureHeight)) {
        for (const Call& c : calls) {
            // Pen widths and the closing KeepPicture are in the same list but paint no pixel.
            if (c.kind != CallKind::FilledBox) continue;
            for (std::int32_t y = std::max(0, std::min(c.a.y, c.b.y));
                 y <= std::min(kPalettePictureHeight - 1, std::max(c.a.y, c.b.y)); ++y)
                for (std::int32_t x = std::max(0, std::min(c.a.x, c.b.x));
                     x <= std::min(kPalettePictureWidth - 1, std::max(c.a.x, c.b.x)); ++x)
                    pixels_[index(x, y)] = c.color;
        }
    }
    // Empty for a pixel that no box has covered. The position is not checked, so x and y must lie
    // inside the picture.
    std::optional<RgbColor> at(std::int32_t x, std::int32_t y) const { return pixels_[index(x, y)]; }

private:
    // Pixels lie row by row, so an x one past the right edge would name the first pixel of the
    // next row.
    static std::size_t index(std::int32_t x, std::int32_t y) {
        return static_cast<std::size_t>(y * kPalettePictureWidth + x);
    }
    std::vector<std::optional<RgbColor>> pixels_;
};

class PalettePictureTest : public ::testing::Test {
protected:
    const PaletteTable table = buildPalette();
    // Four pixels wider and higher than the picture, whose last pixel is (96, 132).
    RecordingSurface surface{101, 137};
};

TEST_F(PalettePictureTest, DrawsOnlyFilledBoxesWithThinPenInsideThePictureThenKeepsIt) {
    drawPalettePicture(surface, table, false);
    ASSERT_FALSE(surface.calls.empty());
    EXPECT_EQ(surface.calls.front(), test::drawWidthCall(1));
    EXPECT_EQ(surface.calls.back().kind, CallKind::KeepPicture);
    for (const Call& c : surface.strokes()) {
        EXPECT_EQ(c.kind, CallKind::FilledBox) << c;
        // Both corners are checked on the raw calls because PixelGrid clips, and would hide a box
        // that runs over the edge.
        for (const Point& p : {c.a, c.b}) {
            EXPECT_TRUE(p.x >= 0 && p.x < kPalettePictureWidth && p.y >= 0 && p.y < kPalettePictureHeight) << c;
        }
    }
    // A gap shows as an empty optional. ASSERT stops at the first one instead of reporting
    // thousands of pixels.
    const PixelGrid grid(surface.calls);
    for (std::int32_t y = 0; y < kPalettePictureHeight; ++y)
        for (std::int32_t x = 0; x < kPalettePictureWidth; ++x)
            ASSERT_TRUE(grid.at(x, y).has_value()) << "pixel (" << x << ", " << y << ") left unpainted";
}

TEST_F(PalettePictureTest, PixelsShowCellsSeparatorsAndEmptyAreas) {
    struct Case {
        const char* what;
        std::int32_t x, y;
        RgbColor expected;
    };
    // Boxed rows (0, 1, 20 and 21) keep a white line to the right of and below a coloured cell:
    // row 0, column 1 has its colour at x 9 to 15 and y 1 to 5, with lines at 16 and 6. Ramp cells
    // have no lines and fill all 8 by 6 pixels, so row 2, column 6 runs from (49, 13) to (56, 18)
    // and column 7 starts at x = 57. Neighbouring empty cells merge into one grey area.
    const std::vector<Case> cases = {
        {"left edge", 0, 70, kWhite},
        {"top edge", 50, 0, kWhite},
        {"top left corner", 0, 0, kWhite},
        {"boxed row 0, column 1, first pixel", 9, 1, {128, 0, 0}},
        {"boxed row 0, column 1, last coloured pixel", 15, 5, {128, 0, 0}},
        {"boxed row 0, column 1, right line", 16, 3, kWhite},
        {"boxed row 0, column 1, bottom line", 12, 6, kWhite},
        {"boxed row 1, column 1", 12, 9, {255, 0, 0}},
        {"boxed row 1, bottom line above the ramps", 40, 12, kWhite},
        {"ramp row 2, column 6, first pixel", 49, 13, {255, 168, 0}},
        {"ramp row 2, column 6, last pixel", 56, 18, {255, 168, 0}},
        {"ramp row 2, column 7 right after it", 57, 18, {224, 144, 0}},
        {"ramp row 3 right under it", 56, 19, {255, 80, 0}},
        {"ramp row 5, irregular column 2", 20, 33, {255, 135, 160}},
        {"ramp row 19, column 11, corner", 96, 120, {80, 80, 0}},
        {"boxed row 20, column 0", 1, 121, {240, 240, 240}},
        {"boxed row 20, bottom line", 5, 126, kWhite},
        {"boxed row 21, column 7", 60, 130, {16, 16, 16}},
        {"boxed row 21, column 7, right line", 64, 130, kWhite},
        {"row 0 empty area start", 81, 1, kGrey},
        {"row 0 empty area, no line between its cells", 88, 3, kGrey},
        {"row 0 empty area end", 95, 5, kGrey},
        {"row 0 empty area, right edge line", 96, 3, kWhite},
        {"row 0 empty area, bottom line", 90, 6, kWhite},
        {"row 1 empty area", 90, 9, kGrey},
        {"row 21 empty area start", 65, 127, kGrey},
        {"row 21 empty area, no line between its cells", 72, 129, kGrey},
        {"row 21 empty area end", 95, 131, kGrey},
        {"bottom line under row 21", 70, 132, kWhite},
    };
    drawPalettePicture(surface, table, false);
    const PixelGrid grid(surface.calls);
    for (const Case& c : cases) EXPECT_EQ(grid.at(c.x, c.y), c.expected) << c.what;
}

TEST_F(PalettePictureTest, DarkCopyLowersEveryComponentBy76DownToZero) {
    struct Case {
        const char* what;
        std::int32_t x, y;
        RgbColor expected;
    };
    // Same points as in the test above, so only the colours differ. White gives 255 - 76 = 179 and
    // the grey 192 gives 116, while 16 - 76 would be negative and stops at 0.
    const std::vector<Case> cases = {
        {"white edge", 0, 70, {179, 179, 179}},
        {"white separator", 16, 3, {179, 179, 179}},
        {"maroon", 9, 1, {52, 0, 0}},
        {"ramp orange", 49, 13, {179, 92, 0}},
        {"grey 16 floors at 0", 60, 130, {0, 0, 0}},
        {"empty area grey", 88, 3, {116, 116, 116}},
    };
    drawPalettePicture(surface, table, true);
    EXPECT_EQ(surface.calls.back().kind, CallKind::KeepPicture);
    const PixelGrid grid(surface.calls);
    for (const Case& c : cases) EXPECT_EQ(grid.at(c.x, c.y), c.expected) << c.what;
}

TEST_F(PalettePictureTest, MarkClearsThenOutlinesTheCellInItsRuleColour) {
    struct Case {
        const char* what;
        PaletteCell cell;
        RgbColor outline;
    };
    // On the ramps, rows 2 to 19, the outline is 255 minus each component: (255, 168, 0) gives (0,
    // 87, 255). In the boxed rows it is red, except around the pure red cell, which gets black
    // because red on red would not show.
    const std::vector<Case> cases = {
        {"black cell, boxed row", {0, 0}, {255, 0, 0}},
        {"pure red cell", {1, 1}, {0, 0, 0}},
        {"the other boxed red-row cell", {0, 1}, {255, 0, 0}},
        {"ramp orange, inverse", {6, 2}, {0, 87, 255}},
        {"ramp pink, inverse", {3, 6}, {0, 151, 63}},
        {"pure red on its ramp, inverse", {6, 4}, {0, 255, 255}},
        {"last ramp cell, inverse", {11, 19}, {175, 175, 255}},
        {"grey row", {11, 20}, {255, 0, 0}},
        {"grey 16", {7, 21}, {255, 0, 0}},
    };
    for (const Case& c : cases) {
        RecordingSurface marked;
        markPaletteCell(marked, table, c.cell);
        ASSERT_FALSE(marked.calls.empty()) << c.what;
        // Clearing has to come first; after the outline it would wipe out the new mark.
        EXPECT_EQ(marked.calls.front().kind, CallKind::Clear) << c.what;
        const std::int32_t x = 8 * c.cell.column;
        const std::int32_t y = 6 * c.cell.row;
        // The outline reaches from the cell's own lines to those of the next column and row:
        // column 6, row 2 gives (48, 12) to (56, 18).
        EXPECT_EQ(marked.strokes(), std::vector<Call>{boxCall({x, y}, {x + 8, y + 6}, c.outline)}) << c.what;
        const auto widths = marked.only(CallKind::DrawWidth);
        EXPECT_TRUE(!widths.empty() && widths.back().value == 1) << c.what;
    }
}

TEST_F(PalettePictureTest, MarkOutsideThePaletteOnlyClears) {
    // One step beyond each edge, plus column 999, which is what findPaletteCell answers for an
    // unknown colour. A failed search can therefore be handed straight to markPaletteCell and just
    // removes the old mark.
    const std::vector<PaletteCell> outside = {{999, 0}, {-1, 0}, {0, -1}, {12, 5}, {3, 22}};
    for (const PaletteCell& cell : outside) {
        RecordingSurface marked;
        markPaletteCell(marked, table, cell);
        EXPECT_EQ(marked.only(CallKind::Clear).size(), 1u) << cell.column << ", " << cell.row;
        EXPECT_TRUE(marked.strokes().empty()) << cell.column << ", " << cell.row;
    }
}

TEST_F(PalettePictureTest, ShowColourMarksItsFirstCellOrNothing) {
    struct Case {
        RgbColor color;
        std::vector<Call> strokes;
    };
    // Pure red is outlined at column 1, row 1, the first cell that holds it, and not at its twin
    // in column 6, row 4. (1, 2, 3) is not in the palette, so only the clear remains.
    const std::vector<Case> cases = {
        {{255, 0, 0}, {boxCall({8, 6}, {16, 12}, {0, 0, 0})}},
        {{255, 168, 0}, {boxCall({48, 12}, {56, 18}, {0, 87, 255})}},
        {{16, 16, 16}, {boxCall({56, 126}, {64, 132}, {255, 0, 0})}},
        {{1, 2, 3}, {}},
    };
    for (const Case& c : cases) {
        RecordingSurface marked;
        showColorInPalette(marked, table, c.color);
        EXPECT_EQ(marked.only(CallKind::Clear).size(), 1u);
        EXPECT_EQ(marked.strokes(), c.strokes) << c.color.red << ", " << c.color.green << ", " << c.color.blue;
    }
}

}  // namespace
}  // namespace lumivane
