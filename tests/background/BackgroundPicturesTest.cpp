// The pictures a setting makes: one for each screen at its own pixels (alike
// screens share one), or one at the largest screen's size; texts print at
// the screen's resolution.
#include "background/BackgroundPictures.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

const ScreenArea kWide{"DP-1", 0, 0, 3840, 2160, 2.0, true};
const ScreenArea kSide{"HDMI-1", 3840, 0, 1280, 1024, 1.0, false};
const ScreenArea kTwin{"HDMI-2", 5120, 0, 1280, 1024, 1.0, false};

TEST(BackgroundPictures, EachScreenItsOwnSizeAndResolutionAndAlikeScreensShareOne) {
    const PicturePlan plan = planPictures({kSide, kWide, kTwin}, PictureShape::EachScreen, "/b", "7");
    EXPECT_EQ(plan.pictures, (std::vector<PictureJob>{{"/b/background-7-1.png", {1280, 1024}, 96},
                                                      {"/b/background-7-2.png", {3840, 2160}, 192}}));
    EXPECT_EQ(plan.pictureOfScreen, (std::vector<std::size_t>{0, 1, 0}));
    EXPECT_EQ(picturePerScreen(plan),
              (std::vector<std::string>{"/b/background-7-1.png", "/b/background-7-2.png", "/b/background-7-1.png"}));

    // The same size at another resolution prints its texts otherwise: a picture of its own.
    ScreenArea scaled = kSide;
    scaled.pixelRatio = 1.5;
    EXPECT_EQ(planPictures({kSide, scaled}, PictureShape::EachScreen, "/b", "7").pictures.size(), 2u);
}

TEST(BackgroundPictures, LargestIsOnePictureForAllAtTheSizeOfTheScreenWithTheMostPixels) {
    const PicturePlan plan = planPictures({kSide, kWide, kTwin}, PictureShape::Largest, "/b", "7");
    EXPECT_EQ(plan.pictures, (std::vector<PictureJob>{{"/b/background-7-1.png", {3840, 2160}, 192}}));
    EXPECT_EQ(plan.pictureOfScreen, (std::vector<std::size_t>{0, 0, 0}));
    // Of equals, the first.
    ScreenArea tall{"DP-2", 0, 0, 1024, 1280, 1.0, false};
    EXPECT_EQ(planPictures({tall, kSide}, PictureShape::Largest, "/b", "7").pictures.front().size,
              (PictureSizePixels{1024, 1280}));
}

TEST(BackgroundPictures, SidesAreHeldToWhatAPictureCanBeAndNoScreensMakeNoPictures) {
    const ScreenArea huge{"X", 0, 0, 40000, 0, 1.0, true};
    EXPECT_EQ(planPictures({huge}, PictureShape::EachScreen, "/b", "7").pictures.front().size,
              (PictureSizePixels{16384, 1}));
    EXPECT_TRUE(planPictures({}, PictureShape::Largest, "/b", "7").pictures.empty());
}

TEST(ScreenArea, DesktopOrderIsThePrimaryThenLeftToRightThenTopToBottom) {
    const ScreenArea left{"L", -1920, 0, 1920, 1080, 1, false};
    const ScreenArea below{"B", 0, 1080, 1920, 1080, 1, false};
    const ScreenArea middle{"M", 0, 0, 1920, 1080, 1, false};
    const ScreenArea right{"R", 1920, 0, 1920, 1080, 1, true};
    std::vector<std::string> names;
    for (const ScreenArea& s : inDesktopOrder({below, right, middle, left})) names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<std::string>{"R", "L", "M", "B"}));
}

}  // namespace
}  // namespace lumivane
