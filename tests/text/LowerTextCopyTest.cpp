/*
 * Checks copying the upper text of a pair onto its lower text, and taking that copy back. Each
 * case builds a fresh design with one helper, so the expected values can come from a second
 * untouched design. The copy fills an optional with the old lower item, and undo reads that
 * optional, so the two calls share it in that order. Items of pair p sit at 2p (upper) and 2p + 1
 * (lower).
 */
#include "text/LowerTextCopy.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumivane {
namespace {

// Differs from the upper item's {1, 2, 3}, so a colour carried over by the copy would show.
constexpr RgbColor kLowerColor{9, 9, 9};

// Pair 0 with an upper text at (40, 4) and a lower text of its own; pair 1's
// lower item marked so that a wrong target shows.
Design designWithPairs() {
    Design d;
    TextItem& upper = d.textItems[0];
    upper.text = "Sun";
    upper.fontName = "Times";
    upper.fontSize = 30;
    upper.bold = 1;
    upper.underline = 1;
    upper.color = {1, 2, 3};
    upper.x = 40;
    upper.y = 4;
    TextItem& lower = d.textItems[1];
    lower.text = "old";
    lower.fontName = "Courier";
    lower.fontSize = 12;
    lower.italic = 1;
    lower.color = kLowerColor;
    lower.x = 7;
    lower.y = 8;
    d.textItems[3].text = "pair 2 lower";
    return d;
}

// The lower item of pair 0 before any copy, colour and all.
const TextItem kOldLower = designWithPairs().textItems[1];

// A highlight moves the copy up and left by the gap, a shadow down and right. From (40, 4) a gap
// of 2 gives 40 - 2 = 38 and 4 - 2 = 2, or 42 and 6.
TEST(LowerTextCopy, HighlightAndShadowCopyTheUpperTextByTheOffset) {
    struct Case {
        LowerTextPlacement placement;
        int gap;
        std::int16_t x, y;
    };
    const std::vector<Case> cases = {
        {LowerTextPlacement::Highlight, 2, 38, 2},
        {LowerTextPlacement::Shadow, 2, 42, 6},
        {LowerTextPlacement::Highlight, 0, 40, 4},
        {LowerTextPlacement::Shadow, 0, 40, 4},
        {LowerTextPlacement::Shadow, 10, 50, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.placement == LowerTextPlacement::Shadow ? "shadow " : "highlight ") << c.gap);
        Design d = designWithPairs();
        std::optional<TextItem> undo;
        ASSERT_TRUE(copyUpperToLower(d, undo, 0, c.gap, c.placement));
        const TextItem& lower = d.textItems[1];
        EXPECT_EQ(lower.text, "Sun");
        EXPECT_EQ(lower.fontName, "Times");
        EXPECT_EQ(lower.fontSize, 30);
        // The old lower item is italic and the upper one is not, so the 0 in second place shows
        // that style flags are replaced, not merged.
        EXPECT_EQ((std::array{lower.bold, lower.italic, lower.underline, lower.strikethrough}),
                  (std::array<std::int16_t, 4>{1, 0, 1, 0}));
        EXPECT_EQ(lower.x, c.x);
        EXPECT_EQ(lower.y, c.y);
        EXPECT_EQ(lower.color, kLowerColor) << "the lower item keeps its own colour";
        // An optional equals a plain item only when it holds one, so this also shows that the copy
        // filled it.
        EXPECT_EQ(undo, kOldLower);
        EXPECT_EQ(d.textItems[0], designWithPairs().textItems[0]) << "the upper item stays";
    }
}

TEST(LowerTextCopy, UndoGivesTheSavedLowerTextToTheSelectedPair) {
    struct Case {
        const char* what;
        bool copyFirst;
        int undoPair;
        bool undone;
        int changedItem;  // the item Undo writes, -1 for none
    };
    // Undo goes by the pair passed in, not by the pair the text was copied from: pair 1 writes
    // item 2 × 1 + 1 = 3. Pair 8 lies just past the last of the eight tabs.
    const std::vector<Case> cases = {
        {"before any copy", false, 0, false, -1},
        {"on the same pair", true, 0, true, 1},
        {"after changing tabs", true, 1, true, 3},
        {"on no pair", true, 8, false, -1},
        {"on a negative pair", true, -1, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Design d = designWithPairs();
        std::optional<TextItem> undo;
        if (c.copyFirst) copyUpperToLower(d, undo, 0, 2, LowerTextPlacement::Highlight);
        // Taken after the copy, so the comparison below shows just what undo changed.
        const Design before = d;
        EXPECT_EQ(undoLowerText(d, undo, c.undoPair), c.undone);
        for (int i = 0; i < textItemCount; ++i) {
            const TextItem& item = d.textItems[static_cast<std::size_t>(i)];
            if (i != c.changedItem) {
                EXPECT_EQ(item, before.textItems[static_cast<std::size_t>(i)]) << "item " << i;
                continue;
            }
            TextItem expected = kOldLower;
            expected.color = before.textItems[static_cast<std::size_t>(i)].color;  // Undo never recolours
            EXPECT_EQ(item, expected);
        }
        // The saved state stays for the next Undo.
        if (c.copyFirst) {
            EXPECT_EQ(undo, kOldLower);
        }
    }
}

// Offsets stop at the ends of the 16-bit range and don't wrap: 32767 + 10 stays 32767, and -32768
// - 10 stays -32768. The other coordinate still moves in full, as -32768 + 10 = -32758.
TEST(LowerTextCopy, PositionsStayInTheSixteenBitRange) {
    Design d = designWithPairs();
    d.textItems[0].x = 32767;
    d.textItems[0].y = -32768;
    std::optional<TextItem> undo;
    copyUpperToLower(d, undo, 0, 10, LowerTextPlacement::Shadow);
    EXPECT_EQ(d.textItems[1].x, 32767);
    EXPECT_EQ(d.textItems[1].y, -32758);
    // The second copy starts again from the upper item, so x is 32767 - 10 = 32757 whatever the
    // first copy left.
    copyUpperToLower(d, undo, 0, 10, LowerTextPlacement::Highlight);
    EXPECT_EQ(d.textItems[1].x, 32757);
    EXPECT_EQ(d.textItems[1].y, -32768);
}

}  // namespace
}  // namespace lumivane
