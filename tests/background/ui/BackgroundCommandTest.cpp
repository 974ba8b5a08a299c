// Set as Desktop Background on the real windows: its key in the console and
// in the picture window and its button in Export Picture's dialog, the
// current design's pictures as the renderer makes them, and Cancel. The
// session is one where no way is known, so the pictures stay to be looked at.
#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include "background/ui/BackgroundCommand.h"
#include "background/ui/PrivateBus.h"
#include "export/ui/ExportDialog.h"
#include "export/ui/PictureExporter.h"
#include "picture/ui/PictureWindow.h"
#include "support/FileBytes.h"
#include "ui/ProgramFixture.h"
#include "console/ui/ConsoleWindow.h"

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

// How often a window paints in a moment after it was asked to.
int paintsOf(QWidget& window) {
    struct Counter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    window.installEventFilter(&counter);
    window.update();
    QTest::qWait(200);
    window.removeEventFilter(&counter);
    return counter.paints;
}

// A Wayland session without a desktop this program knows, its folders in `home`.
BackgroundSession swaySession(const QString& home) {
    BackgroundSession s;
    s.currentDesktop = "sway";
    s.display.reset();
    s.dataHome = home.toStdString();
    s.home = home.toStdString();
    s.sandboxMarker = home.toStdString() + "/no-sandbox";
    return s;
}

class BackgroundCommandTest : public ProgramTest {
protected:
    BackgroundCommandTest() {
        command().session = [this] { return swaySession(home.path()); };
        command().link = [] {
            DesktopLink link;
            link.bus =
                QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("nowhere"));
            return link;
        };
        command().screens = [this] { return screens; };
        command().messageShown = [this](const BackgroundReport& r) { reports.push_back(r); };
    }

    BackgroundCommand& command() { return windows.backgroundCommand(); }
    std::string folder() const { return home.path().toStdString() + "/lumivane/backgrounds"; }
    std::vector<std::string> pictures() const {
        std::vector<std::string> paths;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder(), ec)) paths.push_back(entry.path().string());
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    void pressIn(QWidget& window, Qt::Key key) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, key, Qt::ControlModifier);
    }
    // The command runs on while the windows take events: the test waits for its end.
    void waitForTheEnd() { ASSERT_TRUE(QTest::qWaitFor([this] { return !command().running(); }, 120000)); }

    QTemporaryDir home;
    std::vector<ScreenArea> screens = {{"A", 0, 0, 200, 150, 1, true}, {"B", 200, 0, 120, 90, 1, false}};
    std::vector<BackgroundReport> reports;
};

TEST_F(BackgroundCommandTest, CtrlBInEitherWindowAndTheExportDialogsButtonMakeTheDesignsPictures) {
    const fs::path sampler = fs::path(__FILE__).parent_path() / "../../design/data/sampler.lmv";
    files->openDesignFile(sampler.string());
    const Design before = state.design;

    pressIn(console, Qt::Key_B);
    waitForTheEnd();
    ASSERT_EQ(reports.size(), 1u);
    pressIn(windows.pictureWindow(), Qt::Key_B);
    waitForTheEnd();
    ASSERT_EQ(reports.size(), 2u);
    // The button closes Export Picture's dialog and runs the command.
    windows.exporter().planChooser = nullptr;
    int dialogs = 0;
    QTimer presser;
    QObject::connect(&presser, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<ExportDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        ++dialogs;
        ASSERT_EQ(dialog->setBackgroundButton()->objectName(), QStringLiteral("cmdSetBackground"));
        QTest::mouseClick(dialog->setBackgroundButton(), Qt::LeftButton);
    });
    presser.start(20);
    pressIn(console, Qt::Key_E);
    presser.stop();
    waitForTheEnd();
    EXPECT_EQ(dialogs, 1);
    ASSERT_EQ(reports.size(), 3u);

    // No way on this desktop: each report names its pictures, the renderer's
    // own of the design at each screen's size (the last setting's are the last two).
    for (const BackgroundReport& report : reports)
        EXPECT_EQ(report.exitStatus, ExitStatus::NoWayHere) << report.message;
    const std::vector<std::string> made = pictures();
    ASSERT_EQ(made.size(), 6u);
    for (const auto& [number, size] : {std::pair{1, "200x150"}, {2, "120x90"}}) {
        const QString rendered = home.filePath(QStringLiteral("rendered.png"));
        QProcess render;
        render.start(QStringLiteral(LUMIVANE_RENDER_EXE),
                     {"--design", QString::fromStdString(sampler.string()), "--size", size, rendered});
        ASSERT_TRUE(render.waitForFinished(60000));
        const std::string& picture = made[static_cast<std::size_t>(4 + number - 1)];
        EXPECT_NE(reports.back().message.find(picture), std::string::npos) << reports.back().message;
        EXPECT_EQ(readBytes(picture), readBytes(rendered.toStdString())) << size;
    }
    EXPECT_EQ(state.design, before);
}

TEST_F(BackgroundCommandTest, CancelWhileThePicturesAreMadeLeavesNoneAndSaysNothing) {
    fs::create_directories(folder());
    std::ofstream(folder() + "/background-1-1.png") << "earlier";
    screens = {{"A", 0, 0, 16384, 16384, 1, true}};
    int shown = 0;
    command().progress.progressAfterMs = 0;
    command().progress.progressShown = [&](WorkProgressWindow& progress) {
        ++shown;
        EXPECT_EQ(progress.objectName(), QStringLiteral("frmBackgroundProgress"));
        QTest::mouseClick(progress.cancelButton(), Qt::LeftButton);
    };
    windows.setDesktopBackground();
    waitForTheEnd();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(pictures(), std::vector<std::string>{folder() + "/background-1-1.png"});
}

// While the desktop's answer is awaited the program is busy: the windows
// paint, the progress says what it waits for, and no command that would
// conflict starts. Cancel ends the wait at once and withdraws the portal's
// request, so its question leaves the screen.
TEST_F(BackgroundCommandTest, APortalThatNeverAnswersHoldsTheOtherCommandsUntilCancel) {
    PrivateBus bus;
    ASSERT_TRUE(bus.serve(QStringLiteral("portal"), QStringLiteral("never")));
    command().link = [&bus] {
        DesktopLink link;
        link.bus = bus.connection();
        return link;
    };
    int exportDialogs = 0;
    windows.exporter().planChooser = [&](const ExportDialogRequest&) {
        ++exportDialogs;
        return std::optional<ExportPlan>();
    };
    int fileDialogs = 0;
    commands().fileChooser = [&](const FileDialogRequest&) {
        ++fileDialogs;
        return std::optional<ChosenFile>();
    };
    // A change that Ctrl+Z would take back.
    click(option(3));
    QTest::qWait(50);
    const Design changed = state.design;

    windows.setDesktopBackground();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bus.calls().size() == 1; }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows.busyState().progress() != nullptr; }, 5000));
    WorkProgressWindow* progress = windows.busyState().progress();
    EXPECT_EQ(progress->captionLabel()->text(), QStringLiteral("Waiting for the desktop's answer ..."));
    EXPECT_TRUE(progress->isModal());

    QTest::keyClick(&console, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(&console, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(&console, Qt::Key_Z, Qt::ControlModifier);
    click(in<QWidget>(console, QStringLiteral("imgButton(1)")));
    windows.setDesktopBackground();
    windows.exportPicture();
    EXPECT_GT(paintsOf(console), 0) << "the console paints during the wait";
    EXPECT_EQ(bus.calls().size(), 1u) << "no second request";
    EXPECT_EQ(exportDialogs, 0);
    EXPECT_EQ(fileDialogs, 0);
    EXPECT_EQ(state.design, changed) << "no undo";
    EXPECT_TRUE(command().running());

    QTest::mouseClick(progress->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !command().running(); }, 2000));
    EXPECT_FALSE(windows.busyState().busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return bus.calls().size() == 2; }, 5000));
    const std::vector<std::string> calls = bus.calls();
    const std::string token = "'handle_token': <'";
    const std::size_t at = calls[0].find(token) + token.size();
    const std::string handle = calls[0].substr(at, calls[0].find('\'', at) - at);
    EXPECT_EQ(calls[1].find("org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop/request/"), 0u)
        << calls[1];
    EXPECT_NE(calls[1].find("/" + handle + " org.freedesktop.portal.Request.Close"), std::string::npos) << calls[1];
    EXPECT_TRUE(reports.empty()) << reports.front().message;
    EXPECT_TRUE(pictures().empty()) << "Cancel leaves none of the setting's pictures";
}

// A desktop whose service takes the call and never replies: the wait shows
// its progress, the windows paint, and Cancel ends it.
TEST_F(BackgroundCommandTest, ADesktopThatNeverRepliesCanBeCancelled) {
    PrivateBus bus;
    ASSERT_TRUE(bus.serve(QStringLiteral("xfce"), QStringLiteral("silent")));
    command().link = [&bus] {
        DesktopLink link;
        link.bus = bus.connection();
        link.callTimeoutMs = 600000;
        return link;
    };
    const auto plainSession = command().session;
    command().session = [plainSession] {
        BackgroundSession s = plainSession();
        s.currentDesktop = "XFCE";
        return s;
    };
    windows.setDesktopBackground();
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows.busyState().progress() != nullptr; }, 5000));
    EXPECT_EQ(bus.calls().size(), 1u);
    EXPECT_GT(paintsOf(console), 0);
    QTest::mouseClick(windows.busyState().progress()->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !command().running(); }, 2000));
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(fs::exists(folder()) && !pictures().empty());
}

// The program ending while the portal's answer is awaited cancels the
// command: the request is withdrawn and nothing is left running.
TEST(BackgroundCommandEnd, TheProgramsEndDuringTheWaitWithdrawsThePortalsRequest) {
    PrivateBus bus;
    ASSERT_TRUE(bus.serve(QStringLiteral("portal"), QStringLiteral("never")));
    QTemporaryDir home;
    struct Program {
        Program() : palette(buildPalette()), windows(state, palette), console(state, windows) {
            windows.attachConsole(console);
            console.startUp();
        }
        AppState state;
        PaletteTable palette;
        WindowOwner windows;
        ConsoleWindow console;
    };
    auto program = std::make_unique<Program>();
    BackgroundCommand& command = program->windows.backgroundCommand();
    command.session = [&home] { return swaySession(home.path()); };
    command.link = [&bus] {
        DesktopLink link;
        link.bus = bus.connection();
        return link;
    };
    command.screens = [] { return std::vector<ScreenArea>{{"A", 0, 0, 64, 48, 1, true}}; };
    int messages = 0;
    command.messageShown = [&](const BackgroundReport&) { ++messages; };
    program->windows.setDesktopBackground();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bus.calls().size() == 1; }, 60000));
    program.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bus.calls().size() == 2; }, 5000));
    EXPECT_NE(bus.calls()[1].find("org.freedesktop.portal.Request.Close"), std::string::npos) << bus.calls()[1];
    EXPECT_EQ(messages, 0);
}

}  // namespace
}  // namespace lumivane::test
