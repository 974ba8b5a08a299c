// Export Picture on the real windows: its key in the console and the picture
// window, files equal to the renderer's, Cancel and failures. The user's
// answers are given by stand-ins where a test needs no dialog.
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "export/ui/ExportDialog.h"
#include "export/ui/PictureExporter.h"
#include "picture/ui/PictureWindow.h"
#include "model/DevicePixels.h"
#include "ui/ProgramFixture.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

class ExportPictureTest : public ProgramTest {
protected:
    ExportPictureTest() {
        exporter().planChooser = [this](const ExportDialogRequest& r) {
            // Keeps what the program offered, while the answer is whatever the test has put in
            // `plan` by then.
            requests.push_back(r);
            return plan;
        };
        exporter().messageShown = [this](const QString& m) { messages.push_back(m.toStdString()); };
        commands().messageShown = [this](const QString& m) { messages.push_back(m.toStdString()); };
    }
    PictureExporter& exporter() { return windows.exporter(); }
    PictureWindow& picture() { return windows.pictureWindow(); }
    std::string path(const std::string& name) const { return temp.path(name); }
    std::size_t entries() const { return temp.entries(); }

    test::TempFolder temp{"lumivane-export"};
    const fs::path folder = temp.path();
    std::optional<ExportPlan> plan;
    std::vector<ExportDialogRequest> requests;
    std::vector<std::string> messages;
};

TEST_F(ExportPictureTest, PngAndBmpAreTheRenderersFilesOfTheSameDesignAndLeaveTheDesignAsItWas) {
    // Texts, borders and tiles.
    const fs::path sampler = fs::path(__FILE__).parent_path() / "../../design/data/sampler.lmv";
    // The path is built from this source file's own place, so the test needs the source tree at
    // run time.
    files->openDesignFile(sampler.string());
    ASSERT_TRUE(messages.empty()) << messages.front();
    // Without a text in the sampler the files could agree while the printing of texts went
    // unchecked.
    ASSERT_TRUE(std::any_of(state.design.textItems.begin(), state.design.textItems.end(),
                            [](const TextItem& t) { return !t.text.empty(); }));
    // Shown, the picture window sets the texts' resolution on a scaled screen.
    ASSERT_TRUE(picture().hasBeenShown());
    const Design before = state.design;
    // The export draws at 811 x 517, a size of its own, so the picture window's scale values are
    // kept here to show that they come through unchanged.
    const WorkingValues working = state.working;

    for (const auto& [format, extension] : {std::pair{PictureFormat::Png, "png"}, {PictureFormat::Bmp, "bmp"}}) {
        const std::string exported = path(std::string("exported.") + extension);
        const std::string rendered = path(std::string("rendered.") + extension);
        plan = ExportPlan{{exported, format}, {811, 517}};
        windows.exportPicture();
        // The file may be read only after the work has ended; until then it can be absent or
        // belong to an earlier moment.
        ASSERT_TRUE(waitWhileBusy(windows));

        // The texts print as the picture window prints them: at its screen's resolution.
        const int dpi = picture().hasBeenShown() ? deviceDpi(picture().pixelRatio()) : 96;
        QProcess render;
        // The expected file comes from a separate process that loads the design from disk, so it
        // shares no state with the program under test.
        render.start(QStringLiteral(LUMIVANE_RENDER_EXE),
                     {"--design", QString::fromStdString(sampler.string()), "--size", "811x517", "--dpi",
                      QString::number(dpi), QString::fromStdString(rendered)});
        ASSERT_TRUE(render.waitForFinished(60000));
        ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
        const std::string ours = readBytes(exported);
        // Two files that are both missing or empty must not count as equal.
        ASSERT_FALSE(ours.empty()) << extension;
        // Compared as a plain truth value, so a mismatch reports the two sizes instead of printing
        // the binary contents of both files.
        EXPECT_TRUE(ours == readBytes(rendered)) << extension << ": " << ours.size() << " bytes against "
                                                 << readBytes(rendered).size();
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(state.design, before);
    EXPECT_EQ(state.working.pictureScaleWidth, working.pictureScaleWidth);
    EXPECT_EQ(state.working.pictureScaleHeight, working.pictureScaleHeight);
    EXPECT_EQ(exporter().choices().folder, folder.string());
    // BMP was the second of the two exports, and the last one is what is remembered.
    EXPECT_EQ(exporter().choices().format, PictureFormat::Bmp);
}

// Ctrl+E in either window opens the real dialog: the design's picture size
// until the picture window has been shown, then the window's own; "Screen
// size" gives the pixels of the console's screen.
TEST_F(ExportPictureTest, CtrlEOpensTheDialogFromTheConsoleAndFromThePictureWindow) {
    exporter().planChooser = nullptr;
    struct Seen {
        QString width;
        QString height;
        QString screenWidth;
        QString screenHeight;
        QString filter;
    };
    std::vector<Seen> seen;
    QTimer closer;
    // The dialog is modal and holds up the key press that opened it, so the test cannot go on to
    // the next line by itself. The timer fires inside the dialog's own event loop, reads the
    // fields and closes it.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<ExportDialog*>(QApplication::activeModalWidget());
        // The timer also ticks while no dialog is open; those ticks do nothing.
        if (!dialog) return;
        Seen s{dialog->widthField()->text(), dialog->heightField()->text(), {}, {}, dialog->selectedNameFilter()};
        // The offered size was read first, because this button overwrites both fields.
        dialog->screenSizeButton()->click();
        s.screenWidth = dialog->widthField()->text();
        s.screenHeight = dialog->heightField()->text();
        seen.push_back(s);
        // Rejecting gives no plan, so neither visit exports anything.
        dialog->reject();
    });
    closer.start(20);
    const auto pressIn = [&](QWidget& window) {
        window.activateWindow();
        // A failed assertion in the lambda leaves only the lambda, not the test; the count of
        // dialogs seen further down catches a press that never happened.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    };

    // This press has to come before the click below shows the picture window, since the offered
    // size depends on that.
    pressIn(console);
    click(in<QWidget>(console, QStringLiteral("imgButton(4)")));
    const QSize shown = picture().pictureSize();
    // Moves the window away from its first size, so the offer must follow its current one. The new
    // size may arrive later, hence the wait.
    picture().resize(picture().width() + 37, picture().height() + 19);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture().pictureSize() != shown; }));
    pressIn(picture());
    closer.stop();

    const PictureSizePixels design = designPicturePixels(state.design, state.working);
    const QSize window = picture().pictureSize();
    // If the window happened to match the design's size, the second dialog's fields could not tell
    // which of the two was offered.
    ASSERT_NE(window, QSize(design.width, design.height));
    QScreen* screen = console.screen();
    const PictureSizePixels native =
        nativeScreenSize(screen->size().width(), screen->size().height(), screen->devicePixelRatio());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].width, QString::number(design.width));
    EXPECT_EQ(seen[0].height, QString::number(design.height));
    EXPECT_EQ(seen[1].width, QString::number(window.width()));
    EXPECT_EQ(seen[1].height, QString::number(window.height()));
    for (const Seen& s : seen) {
        EXPECT_EQ(s.screenWidth, QString::number(native.width));
        EXPECT_EQ(s.screenHeight, QString::number(native.height));
        EXPECT_EQ(s.filter, QStringLiteral("PNG Picture (*.png)"));
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ExportPictureTest, CancelLeavesNoFileAndTheEarlierOneAsItWas) {
    std::ofstream(path("big.png")) << "earlier";
    // The largest picture the export takes, so that the work is still running when Cancel is
    // clicked.
    plan = ExportPlan{{path("big.png"), PictureFormat::Png}, {16384, 16384}};
    int shown = 0;
    // At once: on many cores the picture may be written before half a second.
    exporter().progress.progressAfterMs = 0;
    // Clicks Cancel from within the hook, as soon as the progress window is shown. The counter
    // proves that this happened; otherwise an export that failed for another reason could pass for
    // a cancelled one.
    exporter().progress.progressShown = [&](WorkProgressWindow& progress) {
        ++shown;
        EXPECT_TRUE(progress.isVisible());
        QTest::mouseClick(progress.cancelButton(), Qt::LeftButton);
    };
    const Design before = state.design;
    windows.exportPicture();
    ASSERT_TRUE(waitWhileBusy(windows));
    EXPECT_EQ(shown, 1);
    // The earlier file had the very name of the export, so this also shows that it is not emptied
    // before the new picture is complete.
    EXPECT_TRUE(readBytes(path("big.png")) == "earlier");
    EXPECT_EQ(entries(), 1u);
    // Cancelling is the user's own choice and brings up no message.
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(state.design, before);
}

TEST_F(ExportPictureTest, AFileThatCannotBeWrittenIsReportedWithItsNameAndReason) {
    // Root writes into any folder: a missing folder and a file standing for one fail for everyone.
    std::ofstream(path("plain")) << "a file, not a folder";
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {path("gone/sky.png"), "No such file or directory"},
        {path("plain/sky.bmp"), "Not a directory"},
    };
    for (const Case& c : cases) {
        // Each case expects exactly one message, so those of the case before must go.
        messages.clear();
        // The extension in the path decides the format despite the Png filter, so the second case
        // tries the failure with a BMP.
        plan = ExportPlan{exportTarget(c.path, PictureFormat::Png), {64, 48}};
        windows.exportPicture();
        ASSERT_TRUE(waitWhileBusy(windows));
        ASSERT_EQ(messages.size(), 1u) << c.path;
        EXPECT_NE(messages[0].find(c.path), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find(c.reason), std::string::npos) << messages[0];
    }
    // Only "plain" is there: nothing was created on the way to either failure.
    EXPECT_EQ(entries(), 1u);
}

}  // namespace
}  // namespace lumivane::test
