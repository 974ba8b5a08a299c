// Where the background pictures are kept, the names each setting gives them,
// and which files a later setting removes: the program's own pictures only.
#include "background/BackgroundFolder.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(BackgroundFolder, DataHomeWhenAbsoluteElseTheHomesLocalShare) {
    struct Case {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        const char* folder;
    };
    const Case cases[] = {
        {"/data", "/home/ann", "/data/lumivane/backgrounds"},
        {std::nullopt, "/home/ann", "/home/ann/.local/share/lumivane/backgrounds"},
        // The base directory rules ignore a relative or empty value.
        {"data", "/home/ann", "/home/ann/.local/share/lumivane/backgrounds"},
        {"", "/home/ann", "/home/ann/.local/share/lumivane/backgrounds"},
        {"/data", std::nullopt, "/data/lumivane/backgrounds"},
        {std::nullopt, std::nullopt, ""},
        {std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(backgroundFolder(c.dataHome, c.home), c.folder)
            << c.dataHome.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
}

TEST(BackgroundFolder, EverySettingTakesANameNoPictureInTheFolderStartsWith) {
    EXPECT_EQ(newSettingName(1700000000123, {}), "1700000000123");
    EXPECT_EQ(newSettingName(1700000000123, {"background-1700000000123-1.png", "background-1700000000124-2.png",
                                             "background-1700000000125.png"}),
              "1700000000125");
    EXPECT_EQ(backgroundPictureName("1700000000123", 2), "background-1700000000123-2.png");
    EXPECT_TRUE(isBackgroundPicture(backgroundPictureName(newSettingName(42, {}), 1)));
}

TEST(BackgroundFolder, OnlyThisProgramsPicturesOfEarlierSettingsAreRemoved) {
    const std::vector<std::string> folder = {
        "background-100-1.png",  // an earlier setting's
        "background-100-2.png",  // its second screen's
        "background-200-1.png",  // the setting just made
        "background-200-2.png",
        "background-99-1.png.part",  // not a picture of ours
        "background-x-1.png",       "background-100-.png",     "background--1.png", "background-100-1.PNG",
        "background-100.png",       "my-background-100-1.png", "holiday.png",       ".background-100-1.png",
    };
    EXPECT_EQ(earlierPictures(folder, "200"),
              (std::vector<std::string>{"background-100-1.png", "background-100-2.png"}));
    EXPECT_TRUE(earlierPictures({"holiday.png", "background-200-1.png"}, "200").empty());
}

}  // namespace
}  // namespace lumivane
