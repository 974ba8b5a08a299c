/*
 * Checks the order of places tried for the help viewer, right, left, then below the given windows,
 * and the push back into the room when none fits.
 */
#include "help/HelpPlacement.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(HelpPlacement, StandsBesideTheConsoleAndPickerWhereTheScreenHasRoom) {
    // The picker ends at 827, so 835 leaves a gap of 8. Pushed in, x is 1000 - 560 = 440 and y is
    // 700 - 520 = 180.
    const PixelRect console{300, 200, 420, 320};
    const PixelRect picker{720, 200, 107, 167};
    const struct {
        const char* what;
        PixelRect room;
        PixelRect expected;
    } cases[] = {
        {"right of the picker", {0, 0, 1600, 1000}, {835, 200, 560, 520}},
        {"no side has room: right, pushed in", {0, 0, 1000, 700}, {440, 180, 560, 520}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(placeHelpViewer(c.room, {console, picker}, 560, 520), c.expected) << c.what;
    }
}

TEST(HelpPlacement, LeftOrBelowWhenTheRightIsFull) {
    const PixelRect console{800, 100, 420, 320};
    const PixelRect picker{1220, 100, 107, 167};
    // Left: 800 - 8 - 560 = 232.
    EXPECT_EQ(placeHelpViewer({0, 0, 1400, 1000}, {console, picker}, 560, 520), (PixelRect{232, 100, 560, 520}));
    // Below: 100 + 320 + 8 = 428.
    const PixelRect wide{100, 100, 1200, 320};
    EXPECT_EQ(placeHelpViewer({0, 0, 1400, 1000}, {wide}, 560, 520), (PixelRect{100, 428, 560, 520}));
}

}  // namespace
}  // namespace lumivane
