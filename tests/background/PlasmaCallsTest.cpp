// The exact calls Plasma is sent: service, object, interface, method and
// arguments.
#include <gtest/gtest.h>

#include "background/PlasmaCalls.h"

namespace lumivane {
namespace {

using Entries = std::vector<std::pair<std::string, BusValue>>;

// A picture's place in the list is its screen's number, so the first path goes to screen 0 and the
// second to screen 1.
TEST(PlasmaCalls, PlasmaTakesOneSetWallpaperForEachScreenByItsNumber) {
    const std::vector<BusCall> calls = plasmaWallpaperCalls({"/b/background-5-1.png", "/b/background-5-2.png"});
    ASSERT_EQ(calls.size(), 2u);
    // Unsigned 32-bit, because the screen is compared as a typed argument and has to match the "u"
    // that ends the signature.
    for (std::uint32_t screen = 0; screen < 2; ++screen) {
        const BusCall& call = calls[screen];
        EXPECT_EQ(call.service, "org.kde.plasmashell");
        EXPECT_EQ(call.path, "/PlasmaShell");
        EXPECT_EQ(call.interface, "org.kde.PlasmaShell");
        EXPECT_EQ(call.method, "setWallpaper");
        EXPECT_EQ(signatureOf(call), "sa{sv}u");
        EXPECT_EQ(call.arguments[0], BusArgument::plain(std::string("org.kde.image")));
        // File names count from 1 and screens from 0: screen 0 gets background-5-1.png.
        const std::string uri = "file:///b/background-5-" + std::to_string(screen + 1) + ".png";
        EXPECT_EQ(call.arguments[1], BusArgument::dictionary(Entries{{"Image", uri}, {"FillMode", std::int32_t{2}}}));
        EXPECT_EQ(call.arguments[2], BusArgument::plain(screen));
    }
}

TEST(PlasmaCalls, APlasmaWithoutSetWallpaperRunsADesktopScriptWithEachScreensPicture) {
    // The apostrophe is there on purpose: left as it is, it would end the script's single-quoted
    // string early. The URI escape turns it into %27.
    const BusCall call = plasmaScriptCall({"/b/it's-1.png", "/b/2.png"});
    EXPECT_EQ(call.method, "evaluateScript");
    EXPECT_EQ(signatureOf(call), "s");
    const std::string script = std::get<std::string>(call.arguments[0].value);
    EXPECT_NE(script.find("var pictures = ['file:///b/it%27s-1.png', 'file:///b/2.png'];"), std::string::npos)
        << script;
    // The script looks a picture up by the desktop's own screen number, so the list must keep the
    // screens' order.
    EXPECT_NE(script.find("d.writeConfig('Image', pictures[d.screen]);"), std::string::npos) << script;
    EXPECT_NE(script.find("d.currentConfigGroup = ['Wallpaper', 'org.kde.image', 'General'];"), std::string::npos);
}

}  // namespace
}  // namespace lumivane
