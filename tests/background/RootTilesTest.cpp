// Each screen's rectangle of the root pixmap and the part of its picture it shows.
#include "background/RootTiles.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(RootTiles, EachScreenItsRectangleClippedToTheRoot) {
    struct Case {
        const char* what;
        std::vector<ScreenArea> screens;
        // A tile lists its x, y, width and height on the root, the index of its picture, and the x
        // and y in that picture where the shown part begins.
        std::vector<RootTile> tiles;
    };
    // The root is 2304 by 1024. A screen at 2000, 900 keeps 2304 - 2000 = 304 columns and 1024 -
    // 900 = 124 rows. One at -100, -50 moves to 0, 0, loses 100 columns and 50 rows, and starts
    // that far into its picture. A screen beginning at x 2304 has nothing left and gives no tile.
    const Case cases[] = {
        {"side by side",
         {{"A", 0, 0, 1280, 1024, 1, true}, {"B", 1280, 0, 1024, 768, 1, false}},
         {{0, 0, 1280, 1024, 0, 0, 0}, {1280, 0, 1024, 768, 1, 0, 0}}},
        {"one reaching past the root's right and bottom edges",
         {{"A", 2000, 900, 1280, 1024, 1, true}},
         {{2000, 900, 304, 124, 0, 0, 0}}},
        {"one left of and above the root's corner",
         {{"A", -100, -50, 1280, 1024, 1, true}},
         {{0, 0, 1180, 974, 0, 100, 50}}},
        {"one wholly outside", {{"A", 2304, 0, 800, 600, 1, true}}, {}},
        {"a mirror drawn over the first",
         {{"A", 0, 0, 800, 600, 1, true}, {"B", 0, 0, 800, 600, 1, false}},
         {{0, 0, 800, 600, 0, 0, 0}, {0, 0, 800, 600, 1, 0, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<std::size_t> pictures;
        for (std::size_t i = 0; i < c.screens.size(); ++i) pictures.push_back(i);
        EXPECT_EQ(rootTiles(c.screens, pictures, 2304, 1024), c.tiles) << c.what;
    }
}

TEST(RootTiles, ScreensTakeTheirMonitorsOwnRectanglesByName) {
    // At 150 % Qt makes a 1366-pixel monitor 911 logical pixels, 1367 again.
    const std::vector<ScreenArea> screens = {{"DP-1", 0, 0, 1367, 768, 1.5, true},
                                             {"HDMI-1", 1367, 0, 800, 600, 1, false}};
    // The monitors come in another order than the screens, so matching by position would swap the
    // rectangles. VGA-1 has no screen and adds none.
    const std::vector<ScreenArea> monitors = {{"HDMI-1", 1366, 0, 800, 600, 1, false},
                                              {"DP-1", 0, 0, 1366, 768, 1, true},
                                              {"VGA-1", 0, 768, 640, 480, 1, false}};
    // Only the rectangle is taken from the monitor: DP-1 becomes 1366 wide but keeps its scale of
    // 1.5.
    EXPECT_EQ(onMonitors(screens, monitors),
              (std::vector<ScreenArea>{{"DP-1", 0, 0, 1366, 768, 1.5, true}, {"HDMI-1", 1366, 0, 800, 600, 1, false}}));
    // A screen no monitor names keeps its own.
    EXPECT_EQ(onMonitors(screens, {}), screens);
}

}  // namespace
}  // namespace lumivane
