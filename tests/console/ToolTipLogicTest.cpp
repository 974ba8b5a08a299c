/*
 * Checks the toolbar's tool tips: their texts, their size and place below the pointer, and the
 * screen area the toolbar covers. Measured sizes may be fractions but end up as whole twips, and
 * pointer positions in pixels are scaled separately across and down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "console/ToolTipLogic.h"

namespace lumivane {
namespace {

TEST(ToolTipLogic, EveryTipShowsItsTextWithExactlyOneSpaceEachSide) {
    // In the order of the buttons and read by index without a bounds check, so a further button
    // needs its text here too.
    const std::vector<std::string> shown = {
        " Exit ",        " Open File ",            " Save File as ", " Copy to Clipboard ", " Show on Main Screen ",
        " Rotate by 90 Degrees ", " Add Borders ", " Add Text ",     " About Lumivane ",    " Help ",
    };
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        SCOPED_TRACE(i);
        const std::optional<std::string> stored = storedToolTip(i);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(shownToolTip(*stored), shown[static_cast<std::size_t>(i)]);
    }
    // The stored texts differ in their spaces; the shown ones never do.
    EXPECT_EQ(*storedToolTip(1), " Open File");
    // Only the ends are evened out; spaces inside the text stay as they are.
    EXPECT_EQ(shownToolTip("   padded   "), " padded ");
    EXPECT_EQ(shownToolTip("inner  gap"), " inner  gap ");
}

TEST(ToolTipLogic, IndexesOutsideTheToolbarHaveNoTip) {
    for (int i : {-1, 10, 32767}) EXPECT_FALSE(storedToolTip(i).has_value()) << i;
}

TEST(ToolTipLogic, TheTipHangsBelowThePointerShiftedLeftByTwoFifths) {
    const TipSize size = tipSize(1234.5, 200.0);
    EXPECT_EQ(size, (TipSize{1234, 210}));  // half to even; a twentieth taller
    // Pointer at (100, 50) pixels, 15 twips each: 1500 - 0.4 * 1234, 750 + 1.2 * 210.
    EXPECT_EQ(tipPlacement(100, 50, size, 15, 15), (TwipRect{1006, 1002, 1234, 210}));
    // Unequal scales show that each axis uses its own: 100 * 12 - 493.6 is 706.4, and 50 * 20 +
    // 252 is 1252.
    EXPECT_EQ(tipPlacement(100, 50, size, 12, 20), (TwipRect{706, 1252, 1234, 210}));
}

TEST(ToolTipLogic, TheToolbarAreaRunsFromTheFirstButton244PixelsAcross) {
    const ConsoleGeometry console{.outer = {3000, 1500, 6345, 5000}, .frameHeight = 30, .scale = {15, 15}};
    const TwipRect area = toolbarArea(console, 390);
    EXPECT_EQ(area, (TwipRect{3120, 1950, 3660, 390}));

    // Edges belong to the area; one pixel beyond any of them does not.
    struct Case {
        int x;
        int y;
        bool inside;
    };
    // In twips, columns 208 and 452 are 3120 and 6780, the left and right edges themselves, while
    // 207 and 453 give 3105 and 6795, just outside.
    const std::vector<Case> cases = {
        {208, 130, true},  {452, 156, true},  {300, 140, true},
        {207, 140, false}, {453, 140, false}, {300, 129, false}, {300, 157, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(pointerInArea(area, c.x, c.y, 15, 15), c.inside);
    }
}

}  // namespace
}  // namespace lumivane
