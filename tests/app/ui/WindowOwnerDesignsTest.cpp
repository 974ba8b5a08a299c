// The Designs window as the owner of the windows keeps it beside the
// console: Ctrl+G opens it without blocking the console, Enter opens the
// selected design as Open File does in one Undo step, and its background
// buttons set the selected design, not the working one.
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

#include "background/ui/BackgroundCommand.h"
#include "gallery/ui/DesignsWindow.h"
#include "history/ui/UndoRedo.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "ui/ProgramFixture.h"

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(__FILE__).parent_path() / "../../design/data";

class OwnerDesignsTest : public ProgramTest {
protected:
    OwnerDesignsTest() {
        fs::create_directories(temp.path("designs"));
        sampler = temp.path("designs/sampler.lmv");
        fs::copy_file(kData / "sampler.lmv", sampler);
        std::ofstream(temp.path("designs/broken.lmv")) << "broken";
        windows.designFolders = {temp.path("designs")};
        windows.thumbnailFolder = temp.path("cache");
        commands().messageShown = [this](const QString& m) { messages.push_back(m.toStdString()); };
    }

    void openWithKey() {
        console.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
        QTest::keyClick(&console, Qt::Key_G, Qt::ControlModifier);
        ASSERT_NE(windows.designsWindow(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(windows.designsWindow()));
    }
    QListWidget* grid() { return in<QListWidget>(*windows.designsWindow(), QStringLiteral("lstDesigns")); }
    void select(const std::string& path) {
        const auto& entries = windows.designsWindow()->entries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].path == path) grid()->setCurrentRow(static_cast<int>(i));
        ASSERT_EQ(windows.designsWindow()->selectedDesign(), path);
    }

    TempFolder temp{"lumivane-owner-designs"};
    std::string sampler;
    std::vector<std::string> messages;
};

TEST_F(OwnerDesignsTest, CtrlGShowsTheBuiltInDesignsWithoutBlockingTheConsole) {
    openWithKey();
    DesignsWindow& window = *windows.designsWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(window.entries().size(), 2u);
    EXPECT_EQ(window.entries()[0].title, "Broken");
    EXPECT_EQ(window.entries()[1].title, "Sampler");
    // The console still takes its gestures meanwhile.
    click(option(3));
    EXPECT_EQ(static_cast<int>(state.design.pattern), 3);

    // Minimised with the console, back with it, gone when it closes.
    console.showMinimized();
    EXPECT_FALSE(window.isVisible());
    console.showNormal();
    EXPECT_TRUE(window.isVisible());
}

// Enter opens the design by Open File's steps: its file becomes the
// dialogs' choice, the console shows it, and one Ctrl+Z takes back the
// whole opening.
TEST_F(OwnerDesignsTest, EnterOpensTheDesignInOneUndoStepThatUndoTakesBack) {
    click(option(2));
    QCoreApplication::processEvents();
    const Design before = state.design;
    windows.undoRedo().settle();
    const std::size_t steps = windows.undoRedo().history().changesToUndo();

    openWithKey();
    select(sampler);
    QTest::keyClick(grid(), Qt::Key_Return);
    QCoreApplication::processEvents();
    const Design opened = state.design;
    EXPECT_NE(opened, before);
    EXPECT_EQ(opened.textItems[0].text.empty(), false);
    EXPECT_TRUE(messages.empty());
    windows.undoRedo().settle();
    EXPECT_EQ(windows.undoRedo().history().changesToUndo(), steps + 1);

    console.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
    QTest::keyClick(&console, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(state.design, before);

    // The same design as a file named on the command line opens.
    files->openDesignFile(sampler);
    EXPECT_EQ(state.design, opened);
}

// A damaged design opens as Open File opens one: its message, and the design stays.
TEST_F(OwnerDesignsTest, ADamagedDesignIsReportedAndTheDesignStays) {
    const Design before = state.design;
    openWithKey();
    select(temp.path("designs/broken.lmv"));
    QTest::keyClick(grid(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(state.design, before);
}

// On a desktop with no known way the pictures stay to be looked at: they
// are the renderer's pictures of the selected design, and the working
// design is as it was.
TEST_F(OwnerDesignsTest, SetAsDesktopBackgroundMakesTheSelectedDesignsPictures) {
    QTemporaryDir home;
    BackgroundCommand& command = windows.backgroundCommand();
    command.session = [&home] {
        BackgroundSession s;
        s.currentDesktop = "sway";
        s.dataHome = home.path().toStdString();
        s.home = home.path().toStdString();
        s.sandboxMarker = home.path().toStdString() + "/no-sandbox";
        return s;
    };
    command.link = [] {
        DesktopLink link;
        link.bus = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
        return link;
    };
    command.screens = [] { return std::vector<ScreenArea>{{"A", 0, 0, 200, 150, 1, true}}; };
    std::vector<BackgroundReport> reports;
    command.messageShown = [&reports](const BackgroundReport& r) { reports.push_back(r); };
    const Design before = state.design;

    openWithKey();
    select(sampler);
    QTest::mouseClick(in<QPushButton>(*windows.designsWindow(), QStringLiteral("cmdBackground")), Qt::LeftButton);
    ASSERT_TRUE(waitWhileBusy(windows));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].exitStatus, ExitStatus::NoWayHere);
    const std::string picture = home.path().toStdString() + "/lumivane/backgrounds/background-";
    const auto at = reports[0].message.find(picture);
    ASSERT_NE(at, std::string::npos) << reports[0].message;
    const std::string made = reports[0].message.substr(at, reports[0].message.find('\n', at) - at);
    QProcess render;
    const QString rendered = home.filePath(QStringLiteral("rendered.png"));
    render.start(QStringLiteral(LUMIVANE_RENDER_EXE),
                 {"--design", QString::fromStdString(sampler), "--size", "200x150", rendered});
    ASSERT_TRUE(render.waitForFinished(60000));
    EXPECT_EQ(readBytes(made), readBytes(rendered.toStdString()));
    EXPECT_EQ(state.design, before);

    // A damaged design is said so, and nothing is made.
    select(temp.path("designs/broken.lmv"));
    QTest::mouseClick(in<QPushButton>(*windows.designsWindow(), QStringLiteral("cmdDarkBackground")), Qt::LeftButton);
    ASSERT_TRUE(waitWhileBusy(windows));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].exitStatus, ExitStatus::DesignUnreadable);
}

}  // namespace
}  // namespace lumivane::test
