// Set as Desktop Background against the desktops' services on a private
// session bus (the real dbus-daemon; the services played by a recording
// service that speaks their interfaces, or XFCE's real xfconfd): the exact
// calls, one per screen where the desktop takes one per screen, the
// portal's answers, services that never answer, and what XFCE's settings
// hold afterwards with and without its desktop.
#include <QDBusArgument>
#include <QDBusMessage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "background/ui/PrivateBus.h"
#include "background/ui/SetterRun.h"
#include "background/ui/XSession.h"
#include "support/FileBytes.h"

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

// Runs the setter to its end through setAndWait and then checks three things it leaves behind: the
// report, the calls a bus service recorded or the settings xfconfd holds, and the picture files in
// a temporary home. A test puts its service on a private bus first, builds a session that points
// at that bus and home, calls set, and then reads the results back through newPictures. The second
// fixture keeps these helpers and replaces the bus with one that can start xfconfd. Pictures are
// compared byte for byte with what the renderer program writes at the same size.
class DesktopServicesTest : public ::testing::Test {
protected:
    // The folder has to exist before a test body runs: directory_iterator in newPictures throws on
    // a missing folder, and the stream in plantEarlierPicture does not create one.
    DesktopServicesTest() { fs::create_directories(folder()); }

    std::string folder() const { return home.path().toStdString() + "/data/lumivane/backgrounds"; }

    // Gives a fresh copy for the caller to change. Tests on another bus overwrite link.bus
    // afterwards, and those needing a parent window or an X display add it.
    TestSession session(const char* desktop) const {
        TestSession s;
        s.session.currentDesktop = desktop;
        s.session.dataHome = home.path().toStdString() + "/data";
        s.session.home = home.path().toStdString();
        s.link.bus = bus.connection();
        // A path inside the temporary home that nothing in these tests creates, so the machine's
        // own state has no part in the result.
        s.session.sandboxMarker = home.path().toStdString() + "/no-sandbox";
        s.link.callTimeoutMs = 1000;
        s.link.portalAnswerTimeoutMs = 2000;
        return s;
    }

    // The start-up design set on a wide screen and a smaller one beside it.
    BackgroundReport set(const TestSession& s) { return setAndWait(s, screens); }

    // The setting's pictures in the folder, by their number.
    std::vector<std::string> newPictures() const {
        std::vector<std::string> paths;
        for (const auto& entry : fs::directory_iterator(folder()))
            if (entry.path().filename() != "background-1-1.png") paths.push_back(entry.path().string());
        // Directory order is unspecified, and the tests rely on pictures[0] being the primary
        // screen's. The sort is by text, which would put a number 10 before a 2; with the two
        // screens used here that does not arise.
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // The renderer's file of the start-up design at a size.
    std::string rendered(int width, int height) const {
        // Written beside the picture folder and not inside it, so newPictures does not count it.
        // Each call overwrites the file, which is why the bytes are returned and not the path.
        const QString file = home.filePath(QStringLiteral("rendered.png"));
        QProcess render;
        render.start(QStringLiteral(LUMIVANE_RENDER_EXE),
                     {"--size", QStringLiteral("%1x%2").arg(width).arg(height), file});
        render.waitForFinished(60000);
        return readBytes(file.toStdString());
    }

    // newPictures skips exactly this name, so an old picture can lie in the folder without
    // changing the counts. The temporary stream closes at the end of the statement, so the file is
    // complete before the setter starts.
    void plantEarlierPicture() const { std::ofstream(folder() + "/background-1-1.png") << "earlier"; }
    bool earlierPictureStays() const { return fs::exists(folder() + "/background-1-1.png"); }

    // Declared first, so it is there when the constructor body asks for folder() and is removed
    // after the bus below has been destroyed.
    QTemporaryDir home;
    PrivateBus bus;
    // The primary screen is listed second and lies to the left on purpose: a setter that numbered
    // screens in list order would give picture 0 the size 160 x 120, while the tests expect 320 x
    // 200. DP-1 is also the largest, with 64000 pixels against 19200.
    const std::vector<ScreenArea> screens = {{"HDMI-1", 320, 0, 160, 120, 1, false}, {"DP-1", 0, 0, 320, 200, 1, true}};
};

TEST_F(DesktopServicesTest, PlasmaTakesOneSetWallpaperForEachScreenWithThatScreensPicture) {
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    ASSERT_TRUE(bus.serve(QStringLiteral("plasma")));
    plantEarlierPicture();
    const BackgroundReport report = set(session("KDE"));
    EXPECT_EQ(exitCode(report.exitStatus), 0) << report.message;
    EXPECT_EQ(report.message, "The design is the desktop background now, on 2 screens.");

    // The primary screen is Plasma's screen 0.
    const std::vector<std::string> pictures = newPictures();
    // An assertion that ends the test, because the lines below index the vector.
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(readBytes(pictures[0]), rendered(320, 200));
    EXPECT_EQ(readBytes(pictures[1]), rendered(160, 120));
    // Builds the text the recording service writes for one call. For screen 1 it ends in "uint32
    // 1", and the type matters as much as the value, since the signature sa{sv}u is part of the
    // text.
    const auto call = [](const std::string& picture, int screen) {
        return "org.kde.plasmashell /PlasmaShell org.kde.PlasmaShell.setWallpaper sa{sv}u 'org.kde.image' "
               "{'FillMode': <2>, 'Image': <'file://" +
               picture + "'>} uint32 " + std::to_string(screen);
    };
    // Comparing the whole list checks number, order and arguments together: a repeated or
    // additional call fails as surely as a wrong one.
    EXPECT_EQ(bus.calls(), (std::vector<std::string>{call(pictures[0], 0), call(pictures[1], 1)}));
    // The desktop has accepted the new pictures, so the earlier one is gone.
    EXPECT_FALSE(earlierPictureStays());
}

TEST_F(DesktopServicesTest, APlasmaWithoutSetWallpaperTakesADesktopScript) {
    ASSERT_TRUE(bus.serve(QStringLiteral("plasma5")));
    const BackgroundReport report = set(session("KDE"));
    EXPECT_EQ(exitCode(report.exitStatus), 0) << report.message;
    const std::vector<std::string> calls = bus.calls();
    // Two calls for two screens, but not one per screen: a single setWallpaper that this service
    // does not take, then one script that carries both pictures.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].find("org.kde.plasmashell /PlasmaShell org.kde.PlasmaShell.setWallpaper sa{sv}u "), 0u);
    const std::vector<std::string> pictures = newPictures();
    // The recorder quotes the script as a string, so quotes inside it appear as \' and a line end
    // as the two characters \n. A find result of 0 means "starts with"; the remainder of the
    // script is left open.
    EXPECT_EQ(calls[1].find("org.kde.plasmashell /PlasmaShell org.kde.PlasmaShell.evaluateScript s 'var pictures = "
                            "[\\'file://" +
                            pictures[0] + "\\', \\'file://" + pictures[1] + "\\'];\\n"),
              0u)
        << calls[1];
}

TEST_F(DesktopServicesTest, XfceSetsEveryWorkspaceOfEachMonitorToItsPictureZoomed) {
    // The listing is chosen to differ from the screens: DP-1 has two workspaces, HDMI-1 has none
    // yet, VGA-1 is not among the connected screens, and the last property names no workspace.
    ASSERT_TRUE(bus.serve(
        QStringLiteral("xfce"), QStringLiteral("ok"),
        {"/backdrop/screen0/monitorDP-1/workspace0/last-image", "/backdrop/screen0/monitorDP-1/workspace1/last-image",
         "/backdrop/screen0/monitorVGA-1/workspace0/last-image", "/backdrop/single-workspace-mode"}));
    // xfdesktop runs, to show the settings.
    ASSERT_TRUE(bus.connection().registerService(QStringLiteral("org.xfce.xfdesktop")));
    const BackgroundReport report = set(session("XFCE"));
    EXPECT_EQ(exitCode(report.exitStatus), 0) << report.message;
    const std::vector<std::string> pictures = newPictures();
    ASSERT_EQ(pictures.size(), 2u);
    // One listing has to come before the writes, as the workspaces are learned from it.
    std::vector<std::string> expected = {
        "org.xfce.Xfconf /org/xfce/Xfconf org.xfce.Xfconf.GetAllProperties ss 'xfce4-desktop' '/backdrop'"};
    // HDMI-1 is expected to get workspaces 0 and 1 although the listing has neither, because DP-1
    // has both. VGA-1 gets no write. Inside the loop, `folder` and `set` are local strings that
    // hide the fixture's methods.
    for (const auto& [folder, picture] :
         std::vector<std::pair<std::string, std::string>>{{"monitorDP-1/workspace0", pictures[0]},
                                                          {"monitorDP-1/workspace1", pictures[0]},
                                                          {"monitorHDMI-1/workspace0", pictures[1]},
                                                          {"monitorHDMI-1/workspace1", pictures[1]}}) {
        const std::string set =
            "org.xfce.Xfconf /org/xfce/Xfconf org.xfce.Xfconf.SetProperty ssv 'xfce4-desktop' "
            "'/backdrop/screen0/" +
            folder;
        // The style goes before the picture for each workspace, and the comparison below holds the
        // setter to that order. The 5 is the zoomed style of the test's name.
        expected.push_back(set + "/image-style' <5>");
        expected.push_back(set + "/last-image' <'" + picture + "'>");
    }
    EXPECT_EQ(bus.calls(), expected);
}

// The portal takes one picture, the largest screen's, by its descriptor, and
// its answer is told as it is.
TEST_F(DesktopServicesTest, ThePortalsAnswerIsReportedAsItIs) {
    // The answer is handed to the played portal; the other two are the exit code and the beginning
    // of the message it must lead to.
    struct Case {
        const char* answer;
        int status;
        const char* said;
    };
    const Case cases[] = {
        {"0", 0, "The design is the desktop background now, by the desktop portal."},
        {"1", 5, "The background was not set: the request was cancelled."},
        {"2", 5, "The background was not set: the desktop portal refused it."},
    };
    for (const Case& c : cases) {
        // A bus for each case, so that calls() starts empty and the service gives this case's
        // answer. The fixture's own bus stays unused here.
        PrivateBus own;
        ASSERT_TRUE(own.serve(QStringLiteral("portal"), QString::fromLatin1(c.answer)));
        TestSession s = session("sway");
        s.link.bus = own.connection();
        s.session.parentWindow = "x11:1a00004";
        plantEarlierPicture();
        const BackgroundReport report = set(s);
        EXPECT_EQ(exitCode(report.exitStatus), c.status) << c.answer << ": " << report.message;
        EXPECT_EQ(report.message.find(c.said), 0u) << c.answer << ": " << report.message;
        const std::vector<std::string> calls = own.calls();
        ASSERT_EQ(calls.size(), 1u) << c.answer;
        const std::vector<std::string> made = newPictures();
        // Two screens are given, yet one picture is made, because the portal takes a single one.
        ASSERT_EQ(made.size(), 1u) << c.answer;
        const std::string picture = made.front();
        EXPECT_EQ(readBytes(picture), rendered(320, 200));
        // Stops inside the handle token, whose remainder is not compared. The options that follow
        // the token are looked for separately below. The descriptor is recorded as "fd:" and the
        // path of the file it refers to.
        const std::string prefix =
            "org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop "
            "org.freedesktop.portal.Wallpaper.SetWallpaperFile sha{sv} 'x11:1a00004' fd:" +
            picture + " {'handle_token': <'lumivane";
        EXPECT_EQ(calls[0].find(prefix), 0u) << calls[0];
        EXPECT_NE(calls[0].find("'>, 'set-on': <'background'>, 'show-preview': <false>}"), std::string::npos)
            << calls[0];
        // Earlier pictures go only once the desktop has taken the new ones.
        EXPECT_EQ(earlierPictureStays(), c.status != 0) << c.answer;
        // After a refusal or a cancel the user still has the file, so the message has to say where
        // it is.
        if (c.status != 0) {
            EXPECT_NE(report.message.find(picture), std::string::npos) << report.message;
        }
        // Without this the next case would count this case's picture as well and fail its size
        // check. The folder is made again because newPictures cannot list a missing one.
        fs::remove_all(folder());
        fs::create_directories(folder());
    }
}

TEST_F(DesktopServicesTest, AServiceThatNeverAnswersEndsInAMessageNamingThePictures) {
    struct Case {
        const char* desktop;
        const char* service;
        const char* answer;
        const char* said;
    };
    const Case cases[] = {
        {"KDE", "plasma", "silent", "the Plasma shell did not answer"},
        {"XFCE", "xfce", "silent", "the XFCE settings did not answer"},
        {"sway", "portal", "silent", "the desktop portal did not answer"},
        // The portal takes the request but no Response ever comes.
        {"sway", "portal", "never", "the desktop portal did not answer"},
    };
    for (const Case& c : cases) {
        PrivateBus own;
        ASSERT_TRUE(own.serve(QString::fromLatin1(c.service), QString::fromLatin1(c.answer)));
        TestSession s = session(c.desktop);
        s.link.bus = own.connection();
        plantEarlierPicture();
        const BackgroundReport report = set(s);
        // The same code as for a portal that refuses or cancels: there was a way to set the
        // background, but it did not succeed. Having no way at all gives 4, as the next test
        // shows.
        EXPECT_EQ(exitCode(report.exitStatus), 5) << c.service << " " << c.answer;
        EXPECT_NE(report.message.find(c.said), std::string::npos) << report.message;
        for (const std::string& picture : newPictures()) EXPECT_NE(report.message.find(picture), std::string::npos);
        // Silence does not count as acceptance, so the earlier picture must not be removed.
        EXPECT_TRUE(earlierPictureStays()) << c.service;
        fs::remove_all(folder());
        fs::create_directories(folder());
    }
}

TEST_F(DesktopServicesTest, WithNoWayHereThePicturesStayAndTheMessageNamesThem) {
    plantEarlierPicture();
    // No service was put on the bus and the session has no X display set, so neither a desktop
    // service nor the portal can take the pictures.
    const BackgroundReport report = set(session("sway"));
    EXPECT_EQ(exitCode(report.exitStatus), 4);
    EXPECT_NE(report.message.find("(sway)"), std::string::npos) << report.message;
    const std::vector<std::string> pictures = newPictures();
    // Both screens' pictures are made here, unlike in the portal's case, where one is enough.
    ASSERT_EQ(pictures.size(), 2u);
    for (const std::string& picture : pictures) EXPECT_NE(report.message.find(picture), std::string::npos);
    EXPECT_TRUE(earlierPictureStays());
}

// XFCE's own settings service, xfconfd, started by the bus on a profile of
// the test's own; xfdesktop's presence is its name on the bus, which the
// test holds where a case says xfdesktop runs.
class XfconfTest : public DesktopServicesTest {
protected:
    // Static and given the folder as an argument because it runs while the xfconf member is being
    // initialised.
    static QProcessEnvironment profile(const QTemporaryDir& home) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        // A list of configuration folders from the session running the tests would otherwise be
        // passed on to xfconfd.
        environment.remove(QStringLiteral("XDG_CONFIG_DIRS"));
        return environment;
    }

    // The base session with the bus replaced; the fixture's plain bus takes no part in these
    // tests.
    TestSession xfce() const {
        TestSession s = session("XFCE");
        s.link.bus = xfconf.connection();
        return s;
    }

    // Of xfconfd's backdrop properties, the workspaces' pictures and styles, as text.
    std::map<std::string, std::string> backdrop() const {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.xfce.Xfconf"), QStringLiteral("/org/xfce/Xfconf"), QStringLiteral("org.xfce.Xfconf"),
            QStringLiteral("GetAllProperties"));
        call.setArguments({QStringLiteral("xfce4-desktop"), QStringLiteral("/backdrop")});
        const QDBusMessage reply = xfconf.connection().call(call, QDBus::Block, 10000);
        std::map<std::string, std::string> properties;
        // An error reply reads as an empty map, which is how a profile without /backdrop looks to
        // the first test below.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return properties;
        const QVariantMap all = qdbus_cast<QVariantMap>(reply.arguments().first());
        // Other backdrop properties are passed over, so the tests can compare whole maps. Values
        // become text: a style stored as the integer 5 is compared as "5".
        for (auto it = all.begin(); it != all.end(); ++it)
            if (it.key().endsWith(QStringLiteral("/last-image")) || it.key().endsWith(QStringLiteral("/image-style")))
                properties[it.key().toStdString()] = it.value().toString().toStdString();
        return properties;
    }

    // Sets a property as xfdesktop or the user did before.
    bool plant(const QString& property, const QVariant& value) const {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.xfce.Xfconf"), QStringLiteral("/org/xfce/Xfconf"), QStringLiteral("org.xfce.Xfconf"),
            QStringLiteral("SetProperty"));
        // The QDBusVariant wrapper makes the last argument a D-Bus variant, giving the signature
        // ssv. A bare value would be sent as a plain string or integer.
        call.setArguments({QStringLiteral("xfce4-desktop"), property, QVariant::fromValue(QDBusVariant(value))});
        return xfconf.connection().call(call, QDBus::Block, 10000).type() == QDBusMessage::ReplyMessage;
    }

    // The name belongs to the test's own connection and stays held after this returns, so it has
    // to be claimed before set runs.
    bool xfdesktopRuns() const { return xfconf.connection().registerService(QStringLiteral("org.xfce.xfdesktop")); }

    // The properties of workspace 0 of each monitor, in the screens' order of `pictures`.
    static std::map<std::string, std::string> workspaceZero(const std::vector<std::string>& monitors,
                                                            const std::vector<std::string>& pictures) {
        // The two lists are matched by index, so `pictures` needs at least as many entries as
        // `monitors`; callers assert the count first. DP-1 is passed first because the primary
        // screen's picture is number 0.
        std::map<std::string, std::string> expected;
        for (std::size_t i = 0; i < monitors.size(); ++i) {
            const std::string folder = "/backdrop/screen0/monitor" + monitors[i] + "/workspace0";
            expected[folder + "/image-style"] = "5";
            expected[folder + "/last-image"] = pictures[i];
        }
        return expected;
    }

    // The base class is built first, so `home` already exists when profile reads it, and it
    // outlives this bus because derived members are destroyed before the base's.
    PrivateBus xfconf{{QStringLiteral("org.xfce.Xfconf")}, profile(home)};
};

// Before xfdesktop has ever run the channel has no /backdrop, and xfconfd
// answers the listing with PropertyNotFound: no workspaces yet.
TEST_F(XfconfTest, AFreshProfileGetsWorkspaceZeroOfEachMonitor) {
    ASSERT_FALSE(xfconf.address().isEmpty()) << "dbus-daemon or xfconf is not installed";
    // Read before the setter runs, to show that whatever is found afterwards was written by it.
    ASSERT_TRUE(backdrop().empty());
    ASSERT_TRUE(xfdesktopRuns());
    const BackgroundReport report = set(xfce());
    EXPECT_EQ(exitCode(report.exitStatus), 0) << report.message;
    EXPECT_EQ(report.message, "The design is the desktop background now, on 2 screens.");
    const std::vector<std::string> pictures = newPictures();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(readBytes(pictures[0]), rendered(320, 200));
    // Equality of the whole map also shows that no workspace other than 0 was made up.
    EXPECT_EQ(backdrop(), workspaceZero({"DP-1", "HDMI-1"}, pictures));
}

// With no xfdesktop nothing shows XFCE's settings: they are written for
// when it starts, and the command says that nothing shows the pictures now.
TEST_F(XfconfTest, WithoutXfdesktopAndNoOtherWayTheSettingsWaitForItAndTheCommandSaysSo) {
    ASSERT_FALSE(xfconf.address().isEmpty()) << "dbus-daemon or xfconf is not installed";
    plantEarlierPicture();
    const BackgroundReport report = set(xfce());
    // The settings are written, yet the result is 4 and not 0, because nothing is showing the
    // pictures.
    EXPECT_EQ(exitCode(report.exitStatus), 4) << report.message;
    EXPECT_NE(report.message.find("xfdesktop, XFCE's desktop, is not running"), std::string::npos) << report.message;
    const std::vector<std::string> pictures = newPictures();
    ASSERT_EQ(pictures.size(), 2u);
    for (const std::string& picture : pictures) EXPECT_NE(report.message.find(picture), std::string::npos);
    EXPECT_EQ(backdrop(), workspaceZero({"DP-1", "HDMI-1"}, pictures));
    // With nothing showing the new pictures, the earlier one is kept, although the settings
    // already name the new ones.
    EXPECT_TRUE(earlierPictureStays());
}

// xfdesktop has run before (its workspaces are there) but is gone: on X11
// the root window shows the picture now, and the settings hold it for
// xfdesktop's next start.
TEST_F(XfconfTest, WithoutXfdesktopOnX11TheRootWindowShowsThePicture) {
    ASSERT_FALSE(xfconf.address().isEmpty()) << "dbus-daemon or xfconf is not installed";
    // The session object is returned even when the server could not be started, so failure() has
    // to be checked before the display is used.
    const auto x = XSession::oneScreen(640, 400);
    ASSERT_TRUE(x->failure().empty()) << x->failure();
    const QString workspace = QStringLiteral("/backdrop/screen0/monitorscreen/workspace%1/");
    // Two workspaces with another picture and style 1, so that the final comparison proves both
    // values were replaced in both workspaces, not merely added.
    for (int n = 0; n < 2; ++n) {
        ASSERT_TRUE(plant(workspace.arg(n) + QStringLiteral("last-image"), QStringLiteral("/usr/share/backgrounds/x.png")));
        ASSERT_TRUE(plant(workspace.arg(n) + QStringLiteral("image-style"), 1));
    }
    TestSession s = xfce();
    // This is what separates the case from the one above: with a display the root window can be
    // drawn on, and the result becomes 0 where it was 4.
    s.session.display = x->display().toStdString();
    // Xvfb's one output is named "screen", as Qt and xfdesktop name it.
    const BackgroundReport report = setAndWait(s, {{"screen", 0, 0, 640, 400, 1, true}});
    EXPECT_EQ(exitCode(report.exitStatus), 0) << report.message;
    // Only the beginning is compared, since the note about xfdesktop is part of the same message.
    EXPECT_EQ(report.message.find("The design is the desktop background now, on 1 screen."), 0u) << report.message;
    EXPECT_NE(report.message.find("xfdesktop, XFCE's desktop, is not running"), std::string::npos) << report.message;
    const std::vector<std::string> pictures = newPictures();
    ASSERT_EQ(pictures.size(), 1u);
    const QImage shown = x->shown(x->monitors().front());
    // shown() returns RGB32, and QImage's comparison also takes the format into account, so the
    // file's picture is converted first.
    const QImage expected = QImage(QString::fromStdString(pictures[0])).convertToFormat(QImage::Format_RGB32);
    // Two null images compare equal, so a picture that failed to load could otherwise match a
    // failed read of the screen.
    EXPECT_FALSE(expected.isNull());
    EXPECT_TRUE(shown == expected) << "the root window does not show the picture";
    EXPECT_EQ(readBytes(pictures[0]), rendered(640, 400));
    std::map<std::string, std::string> held;
    // Four entries in all: style and picture for workspaces 0 and 1, both with the one picture
    // that was made.
    for (int n = 0; n < 2; ++n) {
        held[workspace.arg(n).toStdString() + "image-style"] = "5";
        held[workspace.arg(n).toStdString() + "last-image"] = pictures[0];
    }
    EXPECT_EQ(backdrop(), held);
}

}  // namespace
}  // namespace lumivane::test
