// Set as Desktop Background through GSettings, with the real gsettings tool
// and the installed schemas, stored by the key-file back end in a home of
// the test's own: both pictures of GNOME's background name the new picture,
// made at the largest screen's size; a desktop whose schema is not
// installed is not this desktop, never an abort.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "background/ui/SetterRun.h"
#include "support/FileBytes.h"

namespace lumivane::test {
namespace {

class DesktopSettingsTest : public ::testing::Test {
protected:
    DesktopSettingsTest() {
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("HOME"), home.path());
    }

    BackgroundReport set(const char* desktop) {
        TestSession s;
        s.session.currentDesktop = desktop;
        s.session.display.reset();
        s.session.dataHome = home.path().toStdString() + "/data";
        s.session.home = home.path().toStdString();
        // A bus with nothing on it: only the settings can be the way.
        s.link.bus =
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("nowhere"));
        s.session.sandboxMarker = home.path().toStdString() + "/no-sandbox";
        s.link.settingsEnvironment = environment;
        return setAndWait(s, screens, [&](const std::vector<PictureJob>& jobs) { picture = jobs.front().path; });
    }

    std::string setting(const char* key) const {
        QProcess get;
        get.setProcessEnvironment(environment);
        get.start(QStringLiteral("gsettings"), {"get", "org.gnome.desktop.background", key});
        get.waitForFinished(10000);
        return get.readAllStandardOutput().trimmed().toStdString();
    }

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const std::vector<ScreenArea> screens = {{"HDMI-1", 0, 0, 160, 120, 1, true}, {"DP-1", 160, 0, 320, 200, 1, false}};
    std::string picture;
};

TEST_F(DesktopSettingsTest, GnomesPictureAndDarkPictureBothNameTheNewPictureAtTheLargestScreensSize) {
    for (const char* desktop : {"ubuntu:GNOME", "Budgie:GNOME"}) {
        const BackgroundReport report = set(desktop);
        ASSERT_EQ(exitCode(report.exitStatus), 0) << desktop << ": " << report.message;
        EXPECT_EQ(report.message, "The design is the desktop background now, on 2 screens.");
        const std::string uri = "'file://" + picture + "'";
        EXPECT_EQ(setting("picture-uri"), uri) << desktop;
        EXPECT_EQ(setting("picture-uri-dark"), uri) << desktop;
        EXPECT_EQ(setting("picture-options"), "'zoom'") << desktop;

        QProcess render;
        const QString rendered = home.filePath(QStringLiteral("rendered.png"));
        render.start(QStringLiteral(LUMIVANE_RENDER_EXE), {"--size", "320x200", rendered});
        ASSERT_TRUE(render.waitForFinished(60000));
        EXPECT_EQ(readBytes(picture), readBytes(rendered.toStdString())) << desktop;
    }
}

TEST_F(DesktopSettingsTest, ADesktopWhoseSchemaIsNotInstalledIsNotThisDesktop) {
    // Neither MATE's nor Cinnamon's schemas come with the test machine's
    // packages; with the system's schemas out of reach, GNOME's are absent too.
    struct Case {
        const char* desktop;
        bool hideSystemSchemas;
    };
    for (const Case& c : {Case{"MATE", false}, Case{"X-Cinnamon", false}, Case{"GNOME", true}}) {
        if (c.hideSystemSchemas)
            environment.insert(QStringLiteral("XDG_DATA_DIRS"), home.filePath(QStringLiteral("none")));
        const BackgroundReport report = set(c.desktop);
        EXPECT_EQ(exitCode(report.exitStatus), 4) << c.desktop << ": " << report.message;
        EXPECT_NE(report.message.find(picture), std::string::npos) << report.message;
    }
}

}  // namespace
}  // namespace lumivane::test
