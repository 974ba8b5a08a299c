// The exact calls each desktop is sent: service, object, interface, method
// and arguments, and the gsettings command lines.
#include <gtest/gtest.h>

#include "background/BusCall.h"
#include "background/PlasmaCalls.h"
#include "background/PortalCalls.h"
#include "background/SettingsCommands.h"
#include "background/XfceCalls.h"

namespace lumivane {
namespace {

using Entries = std::vector<std::pair<std::string, BusValue>>;

TEST(DesktopCalls, FileUrisEscapeEveryByteButTheUnreservedOnesAndTheSlash) {
    EXPECT_EQ(fileUri("/home/ann/.local/share/lumivane/backgrounds/background-17-1.png"),
              "file:///home/ann/.local/share/lumivane/backgrounds/background-17-1.png");
    EXPECT_EQ(fileUri("/home/O'Brien/my pictures/100%~\xc3\xa9#?.png"),
              "file:///home/O%27Brien/my%20pictures/100%25~%C3%A9%23%3F.png");
}

TEST(DesktopCalls, PlasmaTakesOneSetWallpaperForEachScreenByItsNumber) {
    const std::vector<BusCall> calls = plasmaWallpaperCalls({"/b/background-5-1.png", "/b/background-5-2.png"});
    ASSERT_EQ(calls.size(), 2u);
    for (std::uint32_t screen = 0; screen < 2; ++screen) {
        const BusCall& call = calls[screen];
        EXPECT_EQ(call.service, "org.kde.plasmashell");
        EXPECT_EQ(call.path, "/PlasmaShell");
        EXPECT_EQ(call.interface, "org.kde.PlasmaShell");
        EXPECT_EQ(call.method, "setWallpaper");
        EXPECT_EQ(signatureOf(call), "sa{sv}u");
        EXPECT_EQ(call.arguments[0], BusArgument::plain(std::string("org.kde.image")));
        const std::string uri = "file:///b/background-5-" + std::to_string(screen + 1) + ".png";
        EXPECT_EQ(call.arguments[1], BusArgument::dictionary(Entries{{"Image", uri}, {"FillMode", std::int32_t{2}}}));
        EXPECT_EQ(call.arguments[2], BusArgument::plain(screen));
    }
}

TEST(DesktopCalls, APlasmaWithoutSetWallpaperRunsADesktopScriptWithEachScreensPicture) {
    const BusCall call = plasmaScriptCall({"/b/it's-1.png", "/b/2.png"});
    EXPECT_EQ(call.method, "evaluateScript");
    EXPECT_EQ(signatureOf(call), "s");
    const std::string script = std::get<std::string>(call.arguments[0].value);
    EXPECT_NE(script.find("var pictures = ['file:///b/it%27s-1.png', 'file:///b/2.png'];"), std::string::npos)
        << script;
    EXPECT_NE(script.find("d.writeConfig('Image', pictures[d.screen]);"), std::string::npos) << script;
    EXPECT_NE(script.find("d.currentConfigGroup = ['Wallpaper', 'org.kde.image', 'General'];"), std::string::npos);
}

TEST(DesktopCalls, XfceSetsEveryWorkspaceOfEachMonitorToItsPictureZoomed) {
    EXPECT_EQ(
        xfceBackdropQuery(),
        (BusCall{"org.xfce.Xfconf",
                 "/org/xfce/Xfconf",
                 "org.xfce.Xfconf",
                 "GetAllProperties",
                 {BusArgument::plain(std::string("xfce4-desktop")), BusArgument::plain(std::string("/backdrop"))}}));
    const std::vector<ScreenArea> screens = {{"DP-1", 0, 0, 1920, 1080, 1, true},
                                             {"HDMI-1", 1920, 0, 1280, 1024, 1, false}};
    const std::vector<std::string> pictures = {"/b/1.png", "/b/2.png"};
    struct Case {
        const char* what;
        std::vector<std::string> properties;
        std::vector<std::string> folders;  // set on, DP-1's first
    };
    const Case cases[] = {
        {"both listed, two workspaces, a monitor no longer there",
         {"/backdrop/screen0/monitorHDMI-1/workspace1/last-image",
          "/backdrop/screen0/monitorDP-1/workspace0/last-image", "/backdrop/screen0/monitorDP-1/workspace1/last-image",
          "/backdrop/screen0/monitorDP-1/workspace0/image-style",
          "/backdrop/screen0/monitorHDMI-1/workspace0/last-image",
          "/backdrop/screen0/monitorVGA-1/workspace0/last-image", "/backdrop/single-workspace-mode"},
         {"/backdrop/screen0/monitorDP-1/workspace0", "/backdrop/screen0/monitorDP-1/workspace1",
          "/backdrop/screen0/monitorHDMI-1/workspace0", "/backdrop/screen0/monitorHDMI-1/workspace1"}},
        {"a new monitor takes the workspaces the others have",
         {"/backdrop/screen0/monitorDP-1/workspace0/last-image", "/backdrop/screen0/monitorDP-1/workspace3/last-image"},
         {"/backdrop/screen0/monitorDP-1/workspace0", "/backdrop/screen0/monitorDP-1/workspace3",
          "/backdrop/screen0/monitorHDMI-1/workspace0", "/backdrop/screen0/monitorHDMI-1/workspace3"}},
        {"nothing set up yet",
         {"/backdrop/screen0/monitorDP-1/last-image", "/backdrop/monitorDP-1/workspace0/last-image", "/backdrop/x"},
         {"/backdrop/screen0/monitorDP-1/workspace0", "/backdrop/screen0/monitorHDMI-1/workspace0"}},
    };
    for (const Case& c : cases) {
        const std::vector<BusCall> calls = xfceBackdropCalls(c.properties, screens, pictures);
        ASSERT_EQ(calls.size(), 2 * c.folders.size()) << c.what;
        for (std::size_t i = 0; i < c.folders.size(); ++i) {
            const std::string picture = c.folders[i].find("DP-1") != std::string::npos ? "/b/1.png" : "/b/2.png";
            const auto set = [](const std::string& property, BusValue value) {
                return BusCall{"org.xfce.Xfconf",
                               "/org/xfce/Xfconf",
                               "org.xfce.Xfconf",
                               "SetProperty",
                               {BusArgument::plain(std::string("xfce4-desktop")), BusArgument::plain(property),
                                BusArgument::variant(std::move(value))}};
            };
            EXPECT_EQ(calls[2 * i], set(c.folders[i] + "/image-style", std::int32_t{5})) << c.what << " " << i;
            EXPECT_EQ(calls[2 * i + 1], set(c.folders[i] + "/last-image", picture)) << c.what << " " << i;
            EXPECT_EQ(signatureOf(calls[2 * i + 1]), "ssv");
        }
    }
}

TEST(DesktopCalls, ThePortalGetsTheFilesDescriptorAndAnswersOnTheRequestPathOfTheSendersName) {
    const BusCall call = portalWallpaperCall("x11:3a00007", "/b/background-5-1.png", "lumivane7");
    EXPECT_EQ(call,
              (BusCall{"org.freedesktop.portal.Desktop",
                       "/org/freedesktop/portal/desktop",
                       "org.freedesktop.portal.Wallpaper",
                       "SetWallpaperFile",
                       {BusArgument::plain(std::string("x11:3a00007")), BusArgument::file("/b/background-5-1.png"),
                        BusArgument::dictionary(Entries{{"set-on", std::string("background")},
                                                        {"show-preview", false},
                                                        {"handle_token", std::string("lumivane7")}})}}));
    EXPECT_EQ(signatureOf(call), "sha{sv}");
    EXPECT_EQ(portalRequestPath(":1.42", "lumivane7"), "/org/freedesktop/portal/desktop/request/1_42/lumivane7");

    struct Case {
        std::optional<std::uint32_t> response;
        WayOutcome outcome;
    };
    for (const Case& c : {Case{0u, WayOutcome::Set}, Case{1u, WayOutcome::Cancelled}, Case{2u, WayOutcome::Refused},
                          Case{7u, WayOutcome::Refused}, Case{std::nullopt, WayOutcome::NoAnswer}}) {
        EXPECT_EQ(portalOutcome(c.response).outcome, c.outcome) << c.response.value_or(99);
    }
}

TEST(DesktopCalls, SettingsSetPlacementDarkPictureAndPictureWhereTheSchemaHasThem) {
    const std::vector<std::string> gnome43 = {"color-shading-type", "picture-options", "picture-uri",
                                              "picture-uri-dark", "primary-color"};
    const std::string uri = "'file:///b/O%27Brien.png'";
    struct Case {
        BackgroundWay way;
        std::vector<std::string> keys;
        std::vector<std::vector<std::string>> commands;
    };
    const Case cases[] = {
        {BackgroundWay::GnomeSettings,
         gnome43,
         {{"set", "org.gnome.desktop.background", "picture-options", "'zoom'"},
          {"set", "org.gnome.desktop.background", "picture-uri-dark", uri},
          {"set", "org.gnome.desktop.background", "picture-uri", uri}}},
        // Before GNOME 42 there is no dark-mode picture.
        {BackgroundWay::GnomeSettings,
         {"picture-options", "picture-uri"},
         {{"set", "org.gnome.desktop.background", "picture-options", "'zoom'"},
          {"set", "org.gnome.desktop.background", "picture-uri", uri}}},
        {BackgroundWay::CinnamonSettings,
         {"picture-options", "picture-uri"},
         {{"set", "org.cinnamon.desktop.background", "picture-options", "'zoom'"},
          {"set", "org.cinnamon.desktop.background", "picture-uri", uri}}},
        // MATE takes a plain path.
        {BackgroundWay::MateSettings,
         {"picture-filename", "picture-options"},
         {{"set", "org.mate.background", "picture-options", "'zoom'"},
          {"set", "org.mate.background", "picture-filename", "'/b/O\\'Brien.png'"}}},
        // Without its picture key the schema is not this desktop's.
        {BackgroundWay::GnomeSettings, {"picture-options"}, {}},
        {BackgroundWay::GnomeSettings, {}, {}},
    };
    for (const Case& c : cases) {
        const std::optional<SettingsSchema> schema = settingsSchema(c.way);
        ASSERT_TRUE(schema);
        EXPECT_EQ(settingsCommands(*schema, c.keys, "/b/O'Brien.png"), c.commands)
            << schema->id << " " << c.keys.size();
    }
    EXPECT_FALSE(settingsSchema(BackgroundWay::Plasma));
    EXPECT_EQ(variantText("a\\b'c"), "'a\\\\b\\'c'");
}

}  // namespace
}  // namespace lumivane
