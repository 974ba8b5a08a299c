// The border dialog's layout and its place beside the console.
#include <gtest/gtest.h>

#include "picture/BorderDialogLayout.h"

namespace lumivane {
namespace {

TEST(BorderDialogLayout, RowsStackInsideTheFrameAndButtonsSitUnderIt) {
    const BorderDialogLayout& l = borderDialogLayout();
    for (int i = 0; i < borderCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_LE(l.colorButtons[k].bottom(), l.frame.height) << i;
        EXPECT_LT(l.widthBoxes[k].right(), l.colorButtons[k].left) << i;
        if (i > 0) {
            EXPECT_GE(l.widthBoxes[k].top, l.widthBoxes[k - 1].bottom()) << i;
        }
    }
    EXPECT_GT(l.ok.top, l.frame.bottom());
    EXPECT_LE(l.help.right(), l.clientWidth);
    EXPECT_LE(l.ok.bottom(), l.clientHeight);
    EXPECT_STREQ(borderCaption(0), "Top");
    EXPECT_STREQ(borderCaption(3), "Right");
}

TEST(BorderDialogLayout, RightEdgeLinesUpWithTheConsole) {
    // Console at 3000 twips, 6345 wide with its frame, a 30-pixel frame height at 15 twips per pixel.
    const ConsoleGeometry console{.outer = {3000, 2000, 6345, 4000}, .frameHeight = 30, .scale = {15, 15}};
    EXPECT_EQ(borderDialogPlace(console, 3255), (TwipPoint{3000 + 6345 - 3255, 2000 - 26 * 15}));
    const ConsoleGeometry corner{.outer = {0, 0, 6345, 4000}, .frameHeight = 4, .scale = {15, 12}};
    EXPECT_EQ(borderDialogPlace(corner, 3255), (TwipPoint{3090, 0}));
}

}  // namespace
}  // namespace lumivane
