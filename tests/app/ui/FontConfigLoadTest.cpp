// Fontconfig's configuration read on a thread is the one every later caller,
// Qt among them, is handed: nothing is read twice, and no other one is made.
#include "app/ui/FontConfigLoad.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(FontConfigLoad, LaterCallersAreHandedTheConfigurationReadOnTheThread) {
    FontConfigLoad load;
    load.wait();
    FcConfig* const loaded = FcConfigGetCurrent();
    ASSERT_NE(loaded, nullptr);
    const FcFontSet* fonts = FcConfigGetFonts(loaded, FcSetSystem);
    ASSERT_NE(fonts, nullptr);
    EXPECT_GT(fonts->nfont, 0);
    // As Qt starts its font database.
    EXPECT_TRUE(FcInit());
    EXPECT_EQ(FcConfigGetCurrent(), loaded);
    // Waiting again, and ending, once the thread is done.
    load.wait();
}

}  // namespace
}  // namespace lumivane
