// lumivane --set-background on real X servers with a window manager and no
// desktop: each monitor's rectangle of the root window shows the renderer's
// picture of the design at that monitor's own pixels; the pixmap is named
// for other programs, outlives the program, and the next setting frees it.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "background/ui/XSession.h"
#include "support/FileBytes.h"
#include "support/ui/ProcessRun.h"

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

// Texts, borders and tiles.
const QString kSampler = QString::fromStdString(
    (fs::path(__FILE__).parent_path() / "../../design/data/sampler.lmv").lexically_normal().string());

ProcessRun setBackground(const QProcessEnvironment& environment, const QStringList& extra = {},
                         const std::function<void()>& inChild = {}) {
    return runProcess(QStringLiteral(LUMIVANE_EXE), QStringList{"--set-background"} + extra, environment, inChild);
}

// The renderer's picture of the design at a size (and resolution), as the screen shows it.
QImage rendered(const QString& folder, int width, int height, int dpi = 96) {
    const QString file = QDir(folder).filePath(QStringLiteral("rendered-%1x%2.png").arg(width).arg(height));
    QProcess render;
    render.start(QStringLiteral(LUMIVANE_RENDER_EXE),
                 {"--design", kSampler, "--size", QStringLiteral("%1x%2").arg(width).arg(height), "--dpi",
                  QString::number(dpi), file});
    if (!render.waitForFinished(60000) || render.exitCode() != 0) return {};
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// Whether the monitor shows exactly the renderer's picture at its size.
bool showsRendered(const XSession& session, const XSession::Monitor& m, const QString& folder, int dpi = 96) {
    const QImage expected = rendered(folder, m.width, m.height, dpi);
    const QImage shown = session.shown(m);
    return !expected.isNull() && !shown.isNull() && shown == expected;
}

std::vector<std::string> pictures(const QString& home) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator((home + "/.local/share/lumivane/backgrounds").toStdString(), ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class RootPixmapTest : public ::testing::Test {
protected:
    QTemporaryDir home;
};

TEST_F(RootPixmapTest, TwoMonitorsSideBySideEachShowTheRenderersPictureAtTheirOwnSize) {
    const auto session = XSession::twoMonitors();
    if (!session->failure().empty() && ::geteuid() != 0)
        GTEST_SKIP() << "Xorg runs for root only: " << session->failure();
    ASSERT_TRUE(session->failure().empty()) << session->failure();
    const ProcessRun ran = setBackground(session->environment(home.path()), {kSampler});
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.out, "The design is the desktop background now, on 2 screens.\n");

    for (const XSession::Monitor& m : session->monitors())
        EXPECT_TRUE(showsRendered(*session, m, home.path())) << "the monitor at " << m.x << "," << m.y;
    // One picture for each monitor, and the pixmap, the root's size, named by both properties.
    EXPECT_EQ(pictures(home.path()).size(), 2u);
    const auto pixmap = session->rootPixmap("_XROOTPMAP_ID");
    ASSERT_TRUE(pixmap);
    EXPECT_EQ(session->rootPixmap("ESETROOT_PMAP_ID"), pixmap);
    EXPECT_EQ(session->pixmapSize(*pixmap), (std::pair<int, int>{2304, 1024}));
}

TEST_F(RootPixmapTest, SettingAgainFreesTheFirstPixmapAndRemovesOnlyTheFirstSettingsPictures) {
    const auto session = XSession::oneScreen(640, 400);
    ASSERT_TRUE(session->failure().empty()) << session->failure();
    const QProcessEnvironment environment = session->environment(home.path());
    ASSERT_EQ(setBackground(environment).status, 0);
    const std::vector<std::string> first = pictures(home.path());
    ASSERT_EQ(first.size(), 1u);
    const auto firstPixmap = session->rootPixmap("_XROOTPMAP_ID");
    ASSERT_TRUE(firstPixmap && session->pixmapSize(*firstPixmap));
    // Files that are not a setting's pictures stay whatever their names.
    const QString folder = home.path() + "/.local/share/lumivane/backgrounds/";
    for (const char* other : {"holiday.png", "background-old.png", "background-1-1.png.keep"})
        QFile(folder + other).open(QIODevice::WriteOnly);

    const ProcessRun again = setBackground(environment, {kSampler});
    ASSERT_EQ(again.status, 0) << again.err;
    const auto secondPixmap = session->rootPixmap("_XROOTPMAP_ID");
    ASSERT_TRUE(secondPixmap);
    EXPECT_NE(*secondPixmap, *firstPixmap);
    EXPECT_FALSE(session->pixmapSize(*firstPixmap)) << "the first pixmap is still there";
    EXPECT_TRUE(session->pixmapSize(*secondPixmap));
    const std::vector<std::string> now = pictures(home.path());
    EXPECT_EQ(now.size(), 4u);
    EXPECT_EQ(std::count(now.begin(), now.end(), first.front()), 0);
    EXPECT_TRUE(showsRendered(*session, session->monitors().front(), home.path()));
}

TEST_F(RootPixmapTest, AFullDiskLeavesTheEarlierBackgroundAndItsPictures) {
    const auto session = XSession::oneScreen(800, 600);
    ASSERT_TRUE(session->failure().empty()) << session->failure();
    const QProcessEnvironment environment = session->environment(home.path());
    ASSERT_EQ(setBackground(environment, {kSampler}).status, 0);
    const std::vector<std::string> before = pictures(home.path());
    const auto pixmap = session->rootPixmap("_XROOTPMAP_ID");
    const QImage shown = session->shown(session->monitors().front());
    ASSERT_FALSE(shown.isNull());

    // Files may grow to 4 KiB only: the picture cannot be written, as on a full disk.
    const ProcessRun full = setBackground(environment, {}, [] {
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
    });
    EXPECT_EQ(full.status, 3) << full.err;
    EXPECT_NE(full.err.find("could not be written"), std::string::npos) << full.err;
    EXPECT_NE(full.err.find("File too large"), std::string::npos) << full.err;
    EXPECT_EQ(pictures(home.path()), before);
    EXPECT_EQ(session->rootPixmap("_XROOTPMAP_ID"), pixmap);
    EXPECT_TRUE(session->pixmapSize(*pixmap));
    EXPECT_TRUE(session->shown(session->monitors().front()) == shown);
}

// The root's pixels come from the picture as it is drawn, not from its
// file, with the server's shared memory or without: the file is still the
// renderer's, whole, by the time the command has ended.
TEST_F(RootPixmapTest, ThePictureFileIsTheRenderersWithOrWithoutSharedMemory) {
    for (const bool shared : {true, false}) {
        const auto session = XSession::oneScreen(1000, 700, shared ? QStringList{} : QStringList{"-extension", "MIT-SHM"});
        ASSERT_TRUE(session->failure().empty()) << session->failure();
        const ProcessRun ran = setBackground(session->environment(home.path()), {kSampler});
        ASSERT_EQ(ran.status, 0) << ran.err;
        EXPECT_EQ(ran.out, "The design is the desktop background now, on 1 screen.\n");
        EXPECT_TRUE(showsRendered(*session, session->monitors().front(), home.path())) << shared;
        const std::vector<std::string> made = pictures(home.path());
        ASSERT_EQ(made.size(), 1u);
        const std::string file = (home.path() + "/.local/share/lumivane/backgrounds/").toStdString() + made.front();
        EXPECT_EQ(readBytes(file), readBytes(home.filePath(QStringLiteral("rendered-1000x700.png")).toStdString()))
            << shared;
    }
}

// On a scaled screen the picture has a pixel for each pixel of the screen
// and its texts print at 96 dots per inch times the scale; at 150 % the
// monitor's own width, though Qt's logical width times 1.5 is a pixel more.
TEST_F(RootPixmapTest, AScaledScreenShowsThePictureAtItsOwnPixels) {
    struct Case {
        const char* scale;
        int width;
        int height;
        int dpi;
    };
    for (const Case& c : {Case{"2", 1600, 1000, 192}, Case{"1.5", 1366, 768, 144}}) {
        const auto session = XSession::oneScreen(c.width, c.height);
        ASSERT_TRUE(session->failure().empty()) << session->failure();
        QProcessEnvironment environment = session->environment(home.path());
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(c.scale));
        const ProcessRun ran = setBackground(environment, {kSampler});
        ASSERT_EQ(ran.status, 0) << c.scale << ": " << ran.err;
        EXPECT_TRUE(showsRendered(*session, session->monitors().front(), home.path(), c.dpi)) << c.scale;
    }
}

}  // namespace
}  // namespace lumivane::test
