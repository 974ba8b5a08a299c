// Which desktops keep a dark-mode background apart, and what is said where
// one background serves both modes.
#include <gtest/gtest.h>

#include "background/DarkMode.h"

namespace lumivane {
namespace {

TEST(DarkMode, OnlyGnomesSettingsWithTheDarkKeyKeepADarkPicture) {
    EXPECT_TRUE(keepsDarkPicture(BackgroundWay::GnomeSettings, {"picture-uri", "picture-uri-dark"}));
    EXPECT_FALSE(keepsDarkPicture(BackgroundWay::GnomeSettings, {"picture-uri"}));
    for (const BackgroundWay way : {BackgroundWay::CinnamonSettings, BackgroundWay::MateSettings, BackgroundWay::Xfce,
                                    BackgroundWay::Plasma, BackgroundWay::Portal, BackgroundWay::RootWindow})
        EXPECT_FALSE(keepsDarkPicture(way, {"picture-uri", "picture-uri-dark"})) << wayName(way);
    EXPECT_FALSE(keepsDarkPicture(std::nullopt, {"picture-uri-dark"}));
}

// The light design set keeps its message and gains the note and status 6;
// a failure stays as it was.
TEST(DarkMode, TheDarkDesignNotSetIsToldOnlyAfterTheLightOneWasSet) {
    const BackgroundReport set = backgroundSetReport(BackgroundWay::Xfce, 2);
    const BackgroundReport noted = withDarkNotSet(set);
    EXPECT_EQ(noted.exitStatus, ExitStatus::NoDarkMode);
    EXPECT_FALSE(noted.failed);
    EXPECT_EQ(noted.message.rfind(set.message, 0), 0u);
    EXPECT_NE(noted.message.find("one background in both light and dark mode"), std::string::npos);

    const BackgroundReport refused = notTakenReport(BackgroundWay::Xfce, {WayFailure::Refused, {}}, {"/p.png"});
    EXPECT_EQ(withDarkNotSet(refused), refused);
    EXPECT_EQ(oneBackgroundReport().exitStatus, ExitStatus::NoDarkMode);
    EXPECT_TRUE(oneBackgroundReport().failed);
}

}  // namespace
}  // namespace lumivane
