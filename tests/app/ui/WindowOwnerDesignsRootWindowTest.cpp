// The Designs window's Set as Desktop Background in the program itself, as
// a user reaches it: on an X server with a window manager and no desktop,
// keys pressed by xdotool open the window from the console, select a
// built-in design and set it. The root window then shows exactly the
// renderer's picture of that design at the screen's size, and the console
// still works on the design it had: its own Ctrl+B sets that one.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "background/ui/TestProcesses.h"
#include "background/ui/XSession.h"

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(__FILE__).parent_path() / "../../design/data";
constexpr int kWidth = 1280;
constexpr int kHeight = 800;

struct Tool {
    bool ended = false;
    int status = -1;
    QString out;
};

// xdotool on the session's display; a search that waits gives up after `timeoutMs`.
Tool xdotool(const XSession& session, const QStringList& arguments, int timeoutMs = 20000) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), session.display());
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return {tool.exitStatus() == QProcess::NormalExit, tool.exitCode(),
            QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed()};
}

// The first window whose title matches `name`, once there is one (within
// 20 s). xdotool's search gives up at once when a window it reads goes
// away meanwhile, as the progress window may: it is asked again.
QString windowNamed(const XSession& session, const QString& name) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
        const Tool found = xdotool(session, {"search", "--sync", "--onlyvisible", "--name", name},
                                   static_cast<int>(std::max<qint64>(1000, 20000 - waited.elapsed())));
        if (found.ended && found.status == 0 && !found.out.isEmpty()) return found.out.section(QLatin1Char('\n'), 0, 0);
        QTest::qWait(100);
    }
    return {};
}

// Keys pressed in a window, once the window manager has made it the active one.
bool pressIn(const XSession& session, const QString& window, const QStringList& keys) {
    const Tool pressed = xdotool(
        session, QStringList{"windowactivate", "--sync", window, "key", "--clearmodifiers", "--delay", "50"} + keys);
    return pressed.ended && pressed.status == 0;
}

// The renderer's picture of a design (the start-up default without one) at the screen's size.
QImage rendered(const QString& folder, const std::optional<QString>& design) {
    const QString file =
        QDir(folder).filePath(design ? QFileInfo(*design).baseName() + ".png" : QStringLiteral("start-up.png"));
    QStringList arguments{"--size", QStringLiteral("%1x%2").arg(kWidth).arg(kHeight), file};
    if (design) arguments = QStringList{"--design", *design} + arguments;
    QProcess render;
    render.start(QStringLiteral(LUMIVANE_RENDER_EXE), arguments);
    if (!render.waitForFinished(60000) || render.exitCode() != 0) return {};
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

// Where the root shows its background, not covered by a window: how many
// pixels, and how many of them differ from `expected`.
struct Uncovered {
    long shown = 0;
    long differing = 0;
};

Uncovered compareUncovered(const XSession& session, const QImage& expected) {
    const XSession::Monitor screen = session.monitors().front();
    const QImage shown = session.shown(screen);
    QImage covered(screen.width, screen.height, QImage::Format_Mono);
    covered.fill(0);
    for (const XSession::Monitor& r : session.windowRectangles())
        for (int y = std::max(r.y, 0); y < std::min(r.y + r.height, screen.height); ++y)
            for (int x = std::max(r.x, 0); x < std::min(r.x + r.width, screen.width); ++x) covered.setPixel(x, y, 1);
    Uncovered result;
    if (shown.size() != expected.size()) return {0, 1};
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            if (covered.pixelIndex(x, y)) continue;
            ++result.shown;
            result.differing += shown.pixel(x, y) != expected.pixel(x, y);
        }
    return result;
}

class RootWindowDesignsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "openbox", "xdotool"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed; tools/setup-debian.sh installs it";
        // The built-in designs beside the program come first; these two
        // come last, so End selects the sampler.
        const QString designs = home.filePath(QStringLiteral("share/lumivane/designs"));
        ASSERT_TRUE(QDir().mkpath(designs));
        ASSERT_TRUE(QFile::copy(QString::fromStdString((kData / "default.lmv").string()),
                                designs + QStringLiteral("/xdg-test-default.lmv")));
        sampler = designs + QStringLiteral("/xdg-test-sampler.lmv");
        ASSERT_TRUE(QFile::copy(QString::fromStdString((kData / "sampler.lmv").string()), sampler));
    }

    QProcessEnvironment environment(const XSession& session) const {
        QProcessEnvironment environment = session.environment(home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), home.filePath(QStringLiteral("share")));
        return environment;
    }

    int picturesMade() const {
        return static_cast<int>(QDir(home.filePath(QStringLiteral("data/lumivane/backgrounds")))
                                    .entryList({QStringLiteral("*.png")}, QDir::Files)
                                    .size());
    }

    QTemporaryDir home;
    QString sampler;
};

// The setting ends with its message, once the root names the new pixmap.
// Returns that pixmap, or what did not come.
struct Setting {
    std::optional<std::uint32_t> pixmap;
    std::string missing;
};

Setting waitForTheSetting(const XSession& session, std::optional<std::uint32_t> before) {
    const QString message = windowNamed(session, QStringLiteral("^ Lumivane$"));
    if (message.isEmpty()) return {std::nullopt, "no message"};
    std::optional<std::uint32_t> pixmap;
    const bool named = QTest::qWaitFor(
        [&] {
            pixmap = session.rootPixmap("_XROOTPMAP_ID");
            return pixmap && pixmap != before;
        },
        10000);
    if (!named) return {std::nullopt, "no new pixmap on the root"};
    // The message's OK, and the message is gone. A slow program (under a
    // sanitizer) may still be raising the message as the key comes: the key
    // is given again until the message goes.
    const auto noneShown = [&] {
        return xdotool(session, {"search", "--onlyvisible", "--name", "^ Lumivane$"}).status == 1;
    };
    for (int attempt = 0; attempt < 5; ++attempt) {
        pressIn(session, message, {"Return"});
        if (QTest::qWaitFor(noneShown, 4000)) return {pixmap, {}};
    }
    return {std::nullopt, "the message stayed"};
}

TEST_F(RootWindowDesignsTest, CtrlBInTheDesignsWindowPutsTheSelectedDesignOnTheRootAndLeavesTheWorkingOne) {
    const auto session = XSession::oneScreen(kWidth, kHeight);
    ASSERT_TRUE(session->failure().empty()) << session->failure();
    ASSERT_FALSE(session->rootPixmap("_XROOTPMAP_ID"));
    const QImage selected = rendered(home.path(), sampler);
    const QImage working = rendered(home.path(), std::nullopt);
    ASSERT_FALSE(selected.isNull() || working.isNull());
    ASSERT_NE(selected, working);

    QProcess program;
    endWithTheTest(program);
    program.setProcessEnvironment(environment(*session));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setStandardOutputFile(home.filePath(QStringLiteral("lumivane.log")));
    program.start(QStringLiteral(LUMIVANE_EXE), QStringList{});
    ASSERT_TRUE(program.waitForStarted(10000));
    const auto said = [this] {
        QFile log(home.filePath(QStringLiteral("lumivane.log")));
        return log.open(QIODevice::ReadOnly) ? log.readAll().toStdString() : std::string();
    };

    const QString console = windowNamed(*session, QStringLiteral("^Lumivane - Console$"));
    ASSERT_FALSE(console.isEmpty()) << "the console did not show\n" << said();
    // The colour picker shows last at start-up, and may take the focus as it does.
    ASSERT_FALSE(windowNamed(*session, QStringLiteral("^Color$")).isEmpty()) << said();
    ASSERT_TRUE(pressIn(*session, console, {"ctrl+g"}));
    const QString designs = windowNamed(*session, QStringLiteral("^Lumivane - Designs$"));
    ASSERT_FALSE(designs.isEmpty()) << "Ctrl+G showed no Designs window\n" << said();
    // The first design is selected when the window opens; End selects the last.
    ASSERT_TRUE(pressIn(*session, designs, {"End", "ctrl+b"}));

    const Setting setting = waitForTheSetting(*session, std::nullopt);
    const auto pixmap = setting.pixmap;
    ASSERT_TRUE(pixmap) << "no background was set: " << setting.missing << "\n" << said();
    EXPECT_EQ(picturesMade(), 1);
    EXPECT_TRUE(session->pixmapImage(*pixmap) == selected) << "the root's pixmap is not the selected design";
    const Uncovered uncovered = compareUncovered(*session, selected);
    EXPECT_GT(uncovered.shown, long{kWidth} * kHeight / 2) << "the windows hide most of the root";
    EXPECT_EQ(uncovered.differing, 0) << "of " << uncovered.shown << " pixels the root shows";

    // The working design is the one the console started with.
    ASSERT_TRUE(pressIn(*session, console, {"ctrl+b"}));
    const Setting settingAgain = waitForTheSetting(*session, pixmap);
    const auto again = settingAgain.pixmap;
    ASSERT_TRUE(again) << "the console's Ctrl+B set no background: " << settingAgain.missing << "\n" << said();
    EXPECT_TRUE(session->pixmapImage(*again) == working) << "the working design changed";
    EXPECT_EQ(compareUncovered(*session, working).differing, 0);

    program.terminate();
    EXPECT_TRUE(program.waitForFinished(10000)) << said();
    EXPECT_EQ(program.exitCode(), 0) << said();
}

}  // namespace
}  // namespace lumivane::test
