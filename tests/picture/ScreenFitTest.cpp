// Where a window placed by a saved place stands: kept where it can be
// taken hold of, otherwise brought onto the screen.
#include <climits>
#include <gtest/gtest.h>

#include "picture/ScreenFit.h"

namespace lumivane {
namespace {

TEST(ScreenFit, KeepsAPlaceThatCanBeTakenHoldOfAndBringsAnyOtherOntoTheScreen) {
    const PixelRect screen{0, 0, 1600, 970};  // a panel takes the bottom 30 pixels
    // Its left edge is at 1600, so a window brought onto it must land at 1600 and not at 0.
    const PixelRect second{1600, 0, 1280, 1024};
    // These are the smallest width and height a window is given, not the part that must show: the
    // grip cases turn on 40 pixels each way, as 1600 - 1560 and 970 - 930 are enough and 39 is
    // not.
    const int leastW = 110, leastH = 30;
    // The size is settled before the place. The tiny window grows from 9 x 9 to 110 x 30, and only
    // then is its left edge set to 1600 - 110 = 1490. The int extremes give 1600 x 30 at top 970 -
    // 30 = 940, so edges must be worked out without overflowing an int. With an empty screen the
    // place stays and only the least size applies.
    const struct {
        const char* name;
        PixelRect wanted;
        PixelRect onScreen;
        PixelRect expected;
    } cases[] = {
        {"in range: kept exactly", {100, 80, 500, 400}, screen, {100, 80, 500, 400}},
        {"filling the screen: kept", {0, 0, 1600, 970}, screen, {0, 0, 1600, 970}},
        {"partly off, enough shows: kept", {-200, -100, 500, 400}, screen, {-200, -100, 500, 400}},
        {"grip just shows: kept", {1560, 930, 500, 400}, screen, {1560, 930, 500, 400}},
        {"grip one pixel short: moved in", {1561, 931, 500, 400}, screen, {1100, 570, 500, 400}},
        {"far off left", {-2000, 80, 500, 400}, screen, {0, 80, 500, 400}},
        {"far off top", {100, -2000, 500, 400}, screen, {100, 0, 500, 400}},
        {"far off right", {5000, 80, 500, 400}, screen, {1100, 80, 500, 400}},
        {"far off bottom", {100, 3000, 500, 400}, screen, {100, 570, 500, 400}},
        {"only a corner shows", {-480, -380, 500, 400}, screen, {0, 0, 500, 400}},
        {"all-zero size: the least", {0, 0, 0, 0}, screen, {0, 0, 110, 30}},
        {"tiny window off right: the least, moved in", {1599, 10, 9, 9}, screen, {1490, 10, 110, 30}},
        {"huge: cut to the screen", {0, 0, 2184, 2184}, screen, {0, 0, 1600, 970}},
        {"huge, placed inside: cut and put on", {300, 200, 2184, 500}, screen, {0, 200, 1600, 500}},
        {"onto a screen that does not start at 0", {-2000, -2000, 500, 400}, second, {1600, 0, 500, 400}},
        {"on that screen: kept", {2000, 100, 500, 400}, second, {2000, 100, 500, 400}},
        {"int extremes", {INT_MIN, INT_MAX, INT_MAX, INT_MIN}, screen, {0, 940, 1600, 30}},
        {"no screen: only the least", {-5000, 7, 0, 300}, {0, 0, 0, 0}, {-5000, 7, 110, 300}},
    };
    for (const auto& c : cases) {
        const PixelRect got = fitOnScreen(c.wanted, c.onScreen, leastW, leastH);
        // The four numbers are written out so that a failure shows which side or edge is off.
        EXPECT_EQ(got, c.expected) << c.name << ": " << got.left << ", " << got.top << ", " << got.width << " x "
                                   << got.height;
    }
}

}  // namespace
}  // namespace lumivane
