// Each screen's rectangle of the root pixmap and the part of its picture it shows.
#include "background/RootTiles.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(RootTiles, EachScreenItsRectangleClippedToTheRoot) {
    struct Case {
        const char* what;
        std::vector<ScreenArea> screens;
        std::vector<RootTile> tiles;
    };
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
        {"a mirror drawn over the first", {{"A", 0, 0, 800, 600, 1, true}, {"B", 0, 0, 800, 600, 1, false}},
         {{0, 0, 800, 600, 0, 0, 0}, {0, 0, 800, 600, 1, 0, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<std::size_t> pictures;
        for (std::size_t i = 0; i < c.screens.size(); ++i) pictures.push_back(i);
        EXPECT_EQ(rootTiles(c.screens, pictures, 2304, 1024), c.tiles) << c.what;
    }
}

}  // namespace
}  // namespace lumivane
