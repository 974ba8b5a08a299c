// The windowed program on a real Wayland compositor: Weston's headless back
// end, started by the test with a runtime folder of its own, so that it
// runs in CI without any display. On Qt's Wayland platform, chosen by the
// user or fallen back to where the X server that DISPLAY names turns the
// program away (as under GNOME Shell), the console shows on the
// compositor's screen, and the session's end (SIGTERM) ends the program as
// closing its console does.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "background/ui/TestProcesses.h"
#include "model/Design.h"

namespace lumivane::test {
namespace {

constexpr const char* kSocket = "lumivane-wayland-0";

class WestonSession {
public:
    WestonSession() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.insert(QStringLiteral("HOME"), runtime_.path());
        endWithTheTest(weston_);
        weston_.setProcessEnvironment(environment);
        weston_.setProcessChannelMode(QProcess::MergedChannels);
        weston_.setStandardOutputFile(runtime_.filePath(QStringLiteral("weston.log")));
        // Pixman draws into memory, which the screenshooter (allowed by
        // --debug) reads back.
        weston_.start(QStringLiteral("weston"),
                      {"--backend=headless-backend.so", "--use-pixman", "--width=1024", "--height=768",
                       QStringLiteral("--socket=") + kSocket, "--idle-time=0", "--debug"});
        if (!weston_.waitForStarted(10000)) {
            failure_ = "weston did not start; tools/setup-debian.sh installs it";
            return;
        }
        const QString socket = runtime_.filePath(QString::fromLatin1(kSocket));
        if (!QTest::qWaitFor([&] { return QFile::exists(socket) || weston_.state() == QProcess::NotRunning; },
                             10000) ||
            weston_.state() == QProcess::NotRunning)
            failure_ = "weston did not open its socket: " + log();
    }
    ~WestonSession() {
        if (weston_.state() == QProcess::NotRunning) return;
        weston_.terminate();
        if (!weston_.waitForFinished(5000)) weston_.kill();
        weston_.waitForFinished(5000);
    }

    const std::string& failure() const { return failure_; }
    std::string log() const {
        QFile file(runtime_.filePath(QStringLiteral("weston.log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    // A program's environment in this session: Wayland only, a home of its own.
    QProcessEnvironment environment(const QString& home) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE",
                                 "QT_SCALE_FACTOR", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(kSocket));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
        return environment;
    }

    // What the compositor's screen shows, or a null image.
    QImage screenshot() const {
        const QDir folder(runtime_.filePath(QStringLiteral("shots")));
        folder.mkpath(QStringLiteral("."));
        for (const QString& old : folder.entryList(QDir::Files)) QFile::remove(folder.filePath(old));
        QProcess shooter;
        shooter.setWorkingDirectory(folder.path());
        shooter.setProcessEnvironment(environment(runtime_.path()));
        shooter.start(QStringLiteral("weston-screenshooter"), {});
        if (!shooter.waitForFinished(10000)) {
            shooter.kill();
            shooter.waitForFinished();
            return {};
        }
        const QStringList shots = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
        return shots.isEmpty() ? QImage() : QImage(folder.filePath(shots.first()));
    }

private:
    QTemporaryDir runtime_;  // made 0700, as XDG_RUNTIME_DIR has to be
    QProcess weston_;
    std::string failure_;
};

// The console's three colour boxes: how many pixels of each start-up colour the image holds.
bool showsTheConsolesColours(const QImage& shot) {
    if (shot.isNull()) return false;
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    for (const RgbColor& colour : Design{}.colors) {
        const QRgb wanted = qRgb(colour.red, colour.green, colour.blue);
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) count += (line[x] & 0xffffff) == (wanted & 0xffffff);
        }
        // A box is about 60 × 15 pixels.
        if (count < 500) return false;
    }
    return true;
}

TEST(WindowOwnerWaylandTest, TheConsoleShowsOnWaylandAndTheSessionsEndClosesItCleanly) {
#if defined(__SANITIZE_THREAD__)
    // The program's own threads are the X11 run's; Qt's Wayland platform hands
    // events and memory between its threads in ways the sanitizer cannot follow.
    GTEST_SKIP() << "Qt's Wayland platform is not built for the thread sanitizer";
#endif
    const WestonSession weston;
    ASSERT_TRUE(weston.failure().empty()) << weston.failure();
    ASSERT_FALSE(showsTheConsolesColours(weston.screenshot())) << "the compositor shows the colours before the program";
    struct Case {
        const char* what;
        QStringList set;  // NAME=VALUE
    };
    const Case cases[] = {
        {"the user's choice", {"QT_QPA_PLATFORM=wayland"}},
        // No X server has this display: the program's xcb;wayland falls back.
        {"DISPLAY turning the program away", {"DISPLAY=:64999"}},
    };
    for (const Case& c : cases) {
        QTemporaryDir home;
        QProcessEnvironment environment = weston.environment(home.path());
        for (const QString& variable : c.set)
            environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        QProcess program;
        endWithTheTest(program);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LUMIVANE_EXE), QStringList{});
        ASSERT_TRUE(program.waitForStarted(10000)) << c.what;
        const bool shown = QTest::qWaitFor(
            [&] { return program.state() == QProcess::NotRunning || showsTheConsolesColours(weston.screenshot()); },
            30000);
        const bool running = program.state() == QProcess::Running;
        EXPECT_TRUE(shown && running) << c.what << ": the console did not show\n"
                                      << program.readAllStandardError().toStdString() << weston.log();
        program.terminate();
        const bool ended = program.waitForFinished(10000);
        if (!ended) {
            program.kill();
            program.waitForFinished(5000);
        }
        EXPECT_TRUE(ended) << c.what << ": SIGTERM did not end the program";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.what;
        EXPECT_EQ(program.exitCode(), 0) << c.what;
        const std::string said = program.readAllStandardError().toStdString();
        EXPECT_EQ(said.find("platform plugin could be initialized"), std::string::npos) << said;
        // The compositor takes the closed windows away at its next frames.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !showsTheConsolesColours(weston.screenshot()); }, 10000))
            << c.what << ": the console is still there";
    }
}

}  // namespace
}  // namespace lumivane::test
