// lumivane --set-background --random [--seed N] on an X server with a window
// manager: the root window shows the renderer's picture of the same seed,
// and the seed is told first, so a liked background can be made again.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "background/ui/XSession.h"
#include "support/ui/ProcessRun.h"

namespace lumivane::test {
namespace {

ProcessRun run(const char* program, const QStringList& arguments, const QProcessEnvironment& environment) {
    return runProcess(QString::fromLatin1(program), arguments, environment);
}

// lumivane-render's picture of the seed at the screen's size.
QImage rendered(const QString& folder, const std::string& seed, int width, int height) {
    const QString file = QDir(folder).filePath(QStringLiteral("seed.png"));
    const ProcessRun made = run(LUMIVANE_RENDER_EXE,
                         {"--random", "--seed", QString::fromStdString(seed), "--size",
                          QStringLiteral("%1x%2").arg(width).arg(height), file},
                         QProcessEnvironment::systemEnvironment());
    if (made.status != 0 || made.out != "seed " + seed + "\n") return {};
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

TEST(SetBackgroundCommandLineChance, TheRootWindowShowsTheSeedsPicture) {
    const auto session = XSession::oneScreen(640, 360);
    ASSERT_TRUE(session->failure().empty()) << session->failure();
    QTemporaryDir home;
    const QProcessEnvironment environment = session->environment(home.path());
    const XSession::Monitor& monitor = session->monitors().front();

    const ProcessRun seeded = run(LUMIVANE_EXE, {"--set-background", "--random", "--seed", "20270103"}, environment);
    ASSERT_EQ(seeded.status, 0) << seeded.err;
    EXPECT_EQ(seeded.out, "seed 20270103\nThe design is the desktop background now, on 1 screen.\n");
    const QImage expected = rendered(home.path(), "20270103", monitor.width, monitor.height);
    ASSERT_FALSE(expected.isNull());
    EXPECT_TRUE(session->shown(monitor) == expected);

    // Without a seed: the one told makes the same picture.
    const ProcessRun fresh = run(LUMIVANE_EXE, {"--set-background", "--random"}, environment);
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    ASSERT_TRUE(fresh.out.starts_with("seed ")) << fresh.out;
    const std::string seed = fresh.out.substr(5, fresh.out.find('\n') - 5);
    const QImage again = rendered(home.path(), seed, monitor.width, monitor.height);
    ASSERT_FALSE(again.isNull()) << seed;
    EXPECT_TRUE(session->shown(monitor) == again) << seed;
}

}  // namespace
}  // namespace lumivane::test
