// lumivane --set-background LIGHT.lmv --dark DARK.lmv as a process of its
// own: GNOME's settings, through the real gsettings tool and schemas with
// the key-file back end in a home of the test's own, name a picture of each
// design, each the renderer's picture of its design at the screen's size; a
// bare X server, which shows one background in both modes, shows the light
// design and the exit status says that the dark one was not set.
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

#include "background/ui/XSession.h"
#include "support/ui/ProcessRun.h"

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(__FILE__).parent_path() / "../../design/data";
// The start-up design for light mode, the sample's texts and borders for dark mode.
const QString kLight = QString::fromStdString((kData / "default.lmv").lexically_normal().string());
const QString kDark = QString::fromStdString((kData / "sampler.lmv").lexically_normal().string());

ProcessRun setBoth(const QProcessEnvironment& environment) {
    return runProcess(QStringLiteral(LUMIVANE_EXE), {"--set-background", kLight, "--dark", kDark}, environment);
}

// The renderer's picture of `design` at `size`.
QImage rendered(const QString& design, QSize size, const QString& folder) {
    const QString file = folder + QStringLiteral("/rendered-%1.png").arg(QFileInfo(design).baseName());
    QProcess render;
    render.start(QStringLiteral(LUMIVANE_RENDER_EXE),
                 {"--design", design, "--size", QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), file});
    if (!render.waitForFinished(60000) || render.exitCode() != 0) return {};
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

QImage pictureAt(const std::string& uriValue) {
    // 'file:///...' as gsettings prints it; the folder's names need no escapes.
    const std::string prefix = "'file://";
    if (uriValue.rfind(prefix, 0) != 0 || uriValue.back() != '\'') return {};
    return QImage(QString::fromStdString(uriValue.substr(prefix.size(), uriValue.size() - prefix.size() - 1)))
        .convertToFormat(QImage::Format_RGB32);
}

TEST(SetBackgroundDarkMode, GnomesTwoKeysNameThePictureOfEachDesignAtTheScreensSize) {
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_SCALE_FACTOR"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));

    const ProcessRun ran = setBoth(environment);
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.out, "The design is the desktop background now, on 1 screen.\n");
    const auto setting = [&](const char* key) {
        QProcess get;
        get.setProcessEnvironment(environment);
        get.start(QStringLiteral("gsettings"), {"get", "org.gnome.desktop.background", key});
        get.waitForFinished(10000);
        return get.readAllStandardOutput().trimmed().toStdString();
    };
    const std::string light = setting("picture-uri");
    const std::string dark = setting("picture-uri-dark");
    EXPECT_NE(light, dark);
    // The program sees the same offscreen screen as this test.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QImage lightShown = pictureAt(light);
    const QImage darkShown = pictureAt(dark);
    ASSERT_FALSE(lightShown.isNull()) << light;
    ASSERT_FALSE(darkShown.isNull()) << dark;
    EXPECT_EQ(lightShown.size(), screen);
    EXPECT_TRUE(lightShown == rendered(kLight, screen, home.path())) << light;
    EXPECT_TRUE(darkShown == rendered(kDark, screen, home.path())) << dark;
}

TEST(SetBackgroundDarkMode, OneBackgroundForBothModesShowsTheLightDesignAndSaysSo) {
    QTemporaryDir home;
    const auto session = XSession::oneScreen(640, 400);
    ASSERT_TRUE(session->failure().empty()) << session->failure();
    const ProcessRun ran = setBoth(session->environment(home.path()));
    EXPECT_EQ(ran.status, 6) << ran.err;
    EXPECT_NE(ran.out.find("on 1 screen"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("one background in both light and dark mode: the dark-mode design was not set"),
              std::string::npos)
        << ran.out;
    EXPECT_TRUE(session->shown(session->monitors().front()) == rendered(kLight, {640, 400}, home.path()));
}

}  // namespace
}  // namespace lumivane::test
