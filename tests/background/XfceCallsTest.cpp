// The exact calls Xfce is sent: service, object, interface, method and
// arguments.
#include <gtest/gtest.h>

#include "background/XfceCalls.h"

namespace lumivane {
namespace {

// Checks the D-Bus calls for Xfce as plain values, with no bus involved. One query asks for the
// properties under /backdrop; xfceBackdropCalls then reads workspaces out of the property names
// and, for each screen in turn, sets a style and a picture in each workspace folder. The
// workspaces are gathered over all monitors, so a monitor with no entries gets the same ones as
// the rest.
TEST(XfceCalls, XfceSetsEveryWorkspaceOfEachMonitorToItsPictureZoomed) {
    EXPECT_EQ(
        xfceBackdropQuery(),
        (BusCall{"org.xfce.Xfconf",
                 "/org/xfce/Xfconf",
                 "org.xfce.Xfconf",
                 "GetAllProperties",
                 {BusArgument::plain(std::string("xfce4-desktop")), BusArgument::plain(std::string("/backdrop"))}}));
    const std::vector<ScreenArea> screens = {{"DP-1", 0, 0, 1920, 1080, 1, true},
                                             {"HDMI-1", 1920, 0, 1280, 1024, 1, false}};
    // Pictures go with screens by position: /b/1.png belongs to DP-1 and /b/2.png to HDMI-1.
    const std::vector<std::string> pictures = {"/b/1.png", "/b/2.png"};
    struct Case {
        const char* what;
        std::vector<std::string> properties;
        // The order is that of the screens, then of the workspaces, whatever order the properties
        // were listed in.
        std::vector<std::string> folders;  // set on, DP-1's first
    };
    // VGA-1 is listed but is no current screen, so it gets no calls. Workspace numbers are taken
    // as found: 0 and 3 do not bring in 1 and 2. In the last case no path has both screen0 and a
    // workspace, so each screen falls back to workspace0.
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
        // Each folder takes two calls. This has to be an assertion that stops the test, since the
        // loop below indexes up to 2 * size - 1.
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
            // The style goes before the picture in each folder, so folder 1 has calls 2 and 3. The
            // value is spelled as std::int32_t because its type is part of what is compared.
            EXPECT_EQ(calls[2 * i], set(c.folders[i] + "/image-style", std::int32_t{5})) << c.what << " " << i;
            EXPECT_EQ(calls[2 * i + 1], set(c.folders[i] + "/last-image", picture)) << c.what << " " << i;
            // Two strings, the channel and the property, then the value wrapped in a variant.
            EXPECT_EQ(signatureOf(calls[2 * i + 1]), "ssv");
        }
    }
}

// xfdesktop names a monitor by its RandR output, and a screen without
// outputs "screen"; a profile it never ran on has no /backdrop at all.
TEST(XfceCalls, XfceNamesMonitorsAsXfdesktopDoesAndTakesNoBackdropAsNoWorkspacesYet) {
    struct Name {
        const char* screen;
        const char* monitor;
    };
    // A name with a colon, such as :0.0, is a display's name and not an output's, so it becomes
    // "screen", as the empty name does.
    for (const Name& n : {Name{"DUMMY0", "DUMMY0"}, Name{"screen", "screen"}, Name{":0.0", "screen"},
                          Name{"localhost:10.1", "screen"}, Name{"", "screen"}}) {
        EXPECT_EQ(xfceMonitorName(n.screen), n.monitor) << n.screen;
        // With no properties at all the one screen still gets workspace0: call 0 is the style and
        // call 1 the picture, whose second argument is the property path.
        const std::vector<BusCall> calls = xfceBackdropCalls({}, {{n.screen, 0, 0, 640, 480, 1, true}}, {"/b/1.png"});
        ASSERT_EQ(calls.size(), 2u) << n.screen;
        EXPECT_EQ(calls[1].arguments[1],
                  BusArgument::plain("/backdrop/screen0/monitor" + std::string(n.monitor) + "/workspace0/last-image"))
            << n.screen;
    }
    // Just these two errors mean an empty backdrop; a refusal, a missing reply or an empty error
    // name must stay a failure.
    EXPECT_TRUE(xfceNothingSetUp("org.xfce.Xfconf.Error.PropertyNotFound"));
    EXPECT_TRUE(xfceNothingSetUp("org.xfce.Xfconf.Error.ChannelNotFound"));
    for (const char* other : {"org.xfce.Xfconf.Error.PermissionDenied", "org.freedesktop.DBus.Error.NoReply", ""})
        EXPECT_FALSE(xfceNothingSetUp(other)) << other;
}

}  // namespace
}  // namespace lumivane
