// The picture window's place: the enlargement for tiles, its place on the
// screen in twips and the place a design stores.
#include <gtest/gtest.h>

#include <optional>

#include "picture/PicturePlace.h"

namespace lumivane {
namespace {

TEST(PictureEnlargement, GrowsEachSideToTheTileMinimumAndNeverShrinks) {
    Design design;
    WorkingValues working;
    struct Case {
        std::int16_t repeatX, repeatY;
        WindowSizeTwips current;
        std::optional<WindowSizeTwips> expected;
    };
    const Case cases[] = {
        // (12 × 10 + 12) × 15 = 1980 twips across; (12 × 6 + 12) × 15 = 1260 down.
        {10, 6, {1000, 900}, WindowSizeTwips{1980, 1260}},
        {10, 1, {4980, 900}, std::nullopt},
        {10, 1, {1979, 100}, WindowSizeTwips{1980, 360}},
        {1, 1, {360, 360}, std::nullopt},
        {0, -4, {15, 15}, WindowSizeTwips{180, 15}},
        // Counts far past the sliders: the window stops at what a design can store.
        {32767, 32767, {4980, 2580}, WindowSizeTwips{32767, 32767}},
        {-32768, -32768, {4980, 2580}, std::nullopt},
    };
    for (const Case& c : cases) {
        design.repeatX = c.repeatX;
        design.repeatY = c.repeatY;
        EXPECT_EQ(enlargedForTiles(c.current, design, working), c.expected) << c.repeatX << " x " << c.repeatY;
    }
}

TEST(PictureEnlargement, UsesTheScreensTwipsPerPixel) {
    Design design;
    design.repeatX = 10;
    WorkingValues working;
    working.twipsPerPixelX = 12;
    working.minTileSize = 20;
    EXPECT_EQ(enlargedForTiles({100, 5000}, design, working), (WindowSizeTwips{(20 * 10 + 12) * 12, 5000}));
}

TEST(PicturePlace, PixelsBecomeTwipsHeldToTheDesignsRange) {
    EXPECT_EQ(pictureRectFromPixels(33, 0, 332, 172, 15, 15), (PicturePlaceTwips{495, 0, 4980, 2580}));
    EXPECT_EQ(pictureRectFromPixels(-10, 3000, 2300, 20, 15, 12), (PicturePlaceTwips{-150, 32767, 32767, 240}));
}

// The wanted rectangle is the place in pixels with room for the sizing
// border; the least size keeps the read-out 30 twips in from both sides.
TEST(PicturePlace, PlanWantsThePlaceInPixelsAndRoomForTheReadout) {
    struct Case { int left, top, width, height, twipsPerPixel; PictureWindowPlan plan; };
    const Case cases[] = {
        {1500, 750, 4500, 3000, 15, {{100, 50, 300, 200}, 2 * (4 + 2) + 80, 2 * (4 + 2) + 14}},
        {-30000, -30000, 0, 0, 15, {{-2000, -2000, 9, 9}, 2 * (4 + 2) + 80, 2 * (4 + 2) + 14}},
        {1500, 750, 4500, 3000, 10, {{150, 75, 450, 300}, 2 * (4 + 3) + 80, 2 * (4 + 3) + 14}},
    };
    for (const Case& c : cases) {
        const TwipScale scale{c.twipsPerPixel, c.twipsPerPixel};
        EXPECT_EQ(planPictureWindow(c.left, c.top, c.width, c.height, scale, 80, 14), c.plan) << c.twipsPerPixel;
    }
}

// A design saved again keeps the place it gave while the window stands
// where it was put; once moved or resized, the window's own place counts.
TEST(PicturePlace, TheGivenPlaceIsStoredUntilTheWindowMoves) {
    const TwipScale scale{15, 15};
    const GivenPicturePlace given = givenPicturePlace(-40000, 300, 40000, 32767, {0, 20, 640, 480});
    EXPECT_EQ(given.twips, (PicturePlaceTwips{-32768, 300, 32767, 32767}));
    struct Case { const char* name; bool givenKept; PixelRect now; PicturePlaceTwips stored; };
    const Case cases[] = {
        {"where it was put", true, {0, 20, 640, 480}, {-32768, 300, 32767, 32767}},
        {"moved", true, {10, 20, 640, 480}, {150, 300, 9600, 7200}},
        {"resized", true, {0, 20, 641, 480}, {0, 300, 9615, 7200}},
        {"never given", false, {0, 20, 640, 480}, {0, 300, 9600, 7200}},
    };
    for (const Case& c : cases) {
        const std::optional<GivenPicturePlace> kept = c.givenKept ? std::optional(given) : std::nullopt;
        EXPECT_EQ(placeToStore(kept, c.now, scale), c.stored) << c.name;
    }
}

}  // namespace
}  // namespace lumivane
