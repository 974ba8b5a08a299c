// The picture window's decisions: its size read-out, the arrow-key nudges,
// the two drop formulas, the label captions, the enlargement for tiles and
// its place on the screen.
#include <gtest/gtest.h>

#include <optional>

#include "picture/LabelMoves.h"
#include "picture/PicturePlace.h"
#include "picture/SizeReadout.h"
#include "picture/TextLabels.h"

namespace lumivane {
namespace {

TEST(SizeReadout, WritesWidthAndHeightWithTheirSignPlaces) {
    EXPECT_EQ(sizeReadout(320, 240), " W 320, H 240");
    EXPECT_EQ(sizeReadout(0, 7), " W 0, H 7");
    EXPECT_EQ(sizeReadout(-12, 240), " W-12, H 240");
}

struct NudgeCase {
    NudgeKey key;
    KeyModifiers modifiers;
    LabelPosition expected;  // from (100, 50)
};

TEST(LabelNudge, StepAndDirectionFollowKeyAndModifiers) {
    const NudgeCase cases[] = {
        {NudgeKey::Right, {}, {101, 50}},
        {NudgeKey::Left, {}, {99, 50}},
        {NudgeKey::Up, {}, {100, 49}},
        {NudgeKey::Down, {}, {100, 51}},
        {NudgeKey::Right, {.shift = true}, {102, 50}},
        {NudgeKey::Up, {.shift = true, .ctrl = true}, {100, 45}},
        {NudgeKey::Right, {.ctrl = true}, {101, 50}},
        {NudgeKey::Left, {.shift = true, .alt = true}, {99, 50}},
        {NudgeKey::Down, {.shift = true, .ctrl = true, .alt = true}, {100, 51}},
        {NudgeKey::Down, {.alt = true}, {100, 51}},
    };
    for (const NudgeCase& c : cases) {
        const auto moved = nudged({100, 50}, c.key, c.modifiers);
        ASSERT_TRUE(moved.has_value());
        EXPECT_EQ(*moved, c.expected) << static_cast<int>(c.key) << " shift " << c.modifiers.shift << " ctrl "
                                      << c.modifiers.ctrl << " alt " << c.modifiers.alt;
    }
}

TEST(LabelNudge, OtherKeysDoNothingAndPositionsSaturateAtTheStoredRange) {
    EXPECT_FALSE(nudged({1, 2}, NudgeKey::Other, {.shift = true}).has_value());
    EXPECT_EQ(*nudged({32766, 0}, NudgeKey::Right, {.shift = true, .ctrl = true}), (LabelPosition{32767, 0}));
    EXPECT_EQ(*nudged({0, -32767}, NudgeKey::Up, {.shift = true}), (LabelPosition{0, -32768}));
    // Off the picture is allowed.
    EXPECT_EQ(*nudged({0, 0}, NudgeKey::Left, {}), (LabelPosition{-1, 0}));
}

TEST(LabelDrop, OnThePictureTheGripIsTakenOffTheDropPoint) {
    const LabelGrip grip{.xTwips = 45, .yTwips = 150, .twipsPerPixelX = 15, .twipsPerPixelY = 15};
    EXPECT_EQ(dropOnPicture(200, 100, grip), (LabelPosition{197, 90}));
    // round(10 − 37.5 / 15) = round(7.5) = 8 and round(10 − 22.5 / 15) = round(8.5) = 8: halves to even.
    EXPECT_EQ(dropOnPicture(10, 10, {.xTwips = 37.5, .yTwips = 22.5}), (LabelPosition{8, 8}));
    EXPECT_EQ(dropOnPicture(-5000, 40000, grip).x, -5003);
    EXPECT_EQ(dropOnPicture(0, 40000, grip).y, 32767);
}

TEST(LabelDrop, OnALabelTheLabelMovesByThePointersDisplacement) {
    const LabelGrip grip{.xTwips = 150, .yTwips = 60, .twipsPerPixelX = 15, .twipsPerPixelY = 12};
    // Dropped on itself at (40, 8) pixels inside, pressed at (10, 5): 30 right, 3 down.
    EXPECT_EQ(dropOnLabel({100, 50}, 40 * 15, 8 * 12, grip), (LabelPosition{130, 53}));
    // Dropped on another label: relative to that label's corner.
    EXPECT_EQ(dropOnLabel({220, 12}, 150, 60, grip), (LabelPosition{220, 12}));
    // A displacement of 7.5 pixels rounds to the even 8, of 2.5 to 2.
    EXPECT_EQ(dropOnLabel({0, 0}, 150 + 112.5, 60 + 30, grip), (LabelPosition{8, 2}));
}

TEST(TextLabels, CaptionRulesForLoadAndApply) {
    struct Case {
        const char* text;
        const char* asStored;
        const char* withSpace;
    };
    const Case cases[] = {
        {"", "", " "},
        {"Sale", "Sale", "Sale "},
        {"Sale ", "Sale ", "Sale "},
        {"Tom & Jerry", "Tom & Jerry", "Tom & Jerry "},
        {"two\r\nlines", "two\r\nlines", "two\r\nlines "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(labelCaption(c.text, CaptionRule::AsStored), c.asStored) << c.text;
        EXPECT_EQ(labelCaption(c.text, CaptionRule::TrailingSpace), c.withSpace) << c.text;
    }
}

TEST(TextLabels, LookCarriesPositionFontAndColour) {
    TextItem item;
    item.text = "Hi";
    item.fontName = "Courier New";
    item.fontSize = 24;
    item.color = {10, 20, 30};
    item.bold = 1;
    item.strikethrough = 1;
    item.x = -7;
    item.y = 300;
    const TextLabelLook look = textLabelLook(item, CaptionRule::TrailingSpace);
    EXPECT_EQ(look.left, -7);
    EXPECT_EQ(look.top, 300);
    EXPECT_EQ(look.font, (FontSpec{"Courier New", 24, true, false, false, true}));
    EXPECT_EQ(look.color, (RgbColor{10, 20, 30}));
    EXPECT_EQ(look.caption, "Hi ");
}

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
