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
#include "export/ui/ExportDialog.h"
#include "export/ui/PictureExporter.h"
#include "picture/ui/PictureWindow.h"
#include "support/FileBytes.h"
#include "ui/ProgramFixture.h"

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

class BackgroundCommandTest : public ProgramTest {
protected:
    BackgroundCommandTest() {
        command().session = [this] {
            BackgroundSession s;
            s.currentDesktop = "sway";
            s.display.reset();
            s.dataHome = home.path().toStdString();
            s.home = home.path().toStdString();
            s.bus =
                QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("nowhere"));
            s.sandboxMarker = home.path().toStdString() + "/no-sandbox";
            return s;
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

    QTemporaryDir home;
    std::vector<ScreenArea> screens = {{"A", 0, 0, 200, 150, 1, true}, {"B", 200, 0, 120, 90, 1, false}};
    std::vector<BackgroundReport> reports;
};

TEST_F(BackgroundCommandTest, CtrlBInEitherWindowAndTheExportDialogsButtonMakeTheDesignsPictures) {
    const fs::path sampler = fs::path(__FILE__).parent_path() / "../../design/data/sampler.lmv";
    files->openDesignFile(sampler.string());
    const Design before = state.design;

    pressIn(console, Qt::Key_B);
    ASSERT_EQ(reports.size(), 1u);
    pressIn(windows.pictureWindow(), Qt::Key_B);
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
    EXPECT_EQ(dialogs, 1);
    ASSERT_EQ(reports.size(), 3u);

    // No way on this desktop: each report names its pictures, the renderer's
    // own of the design at each screen's size (the last setting's are the last two).
    for (const BackgroundReport& report : reports) EXPECT_EQ(report.exitStatus, BackgroundNoWayHere) << report.message;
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
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(pictures(), std::vector<std::string>{folder() + "/background-1-1.png"});
}

}  // namespace
}  // namespace lumivane::test
