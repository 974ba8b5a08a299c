// The toolbar's file and picture commands on the real windows, the user's
// answers given by stand-ins.
#include <QClipboard>
#include <QGuiApplication>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "model/DevicePixels.h"
#include "picture/TextPrinting.h"
#include "platform/QImageSurface.h"
#include "platform/QtTextPrinter.h"
#include "design/DesignCodec.h"
#include "picture/ui/BorderDialog.h"
#include "picture/ui/PictureWindow.h"
#include "support/ui/PictureImage.h"
#include "ui/ProgramFixture.h"
#include "support/TempFolder.h"

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

// Drives the console's toolbar buttons and keys on real windows and compares the picture window,
// clipboard, files and labels with a design rendered separately. The constructor replaces the file
// chooser, the bitmap question and the message box with lambdas, so no test waits on a modal
// dialog. A test sets `answer` and `saveBitmap` before it triggers a command, then reads
// `requests` and `messages` to see what the program asked and reported. Text items start as labels
// over the picture, and applyTextItems() fills those labels before the tests that watch them.
class DesignFileWindowsTest : public ProgramTest {
protected:
    DesignFileWindowsTest() {
        // The lambda reads `answer` when the command runs, not when it is installed, so a test may
        // set it after construction. Left empty, it stands for a cancelled dialog.
        commands().fileChooser = [this](const FileDialogRequest& r) {
            requests.push_back(r);
            return answer;
        };
        commands().bitmapQuestion = [this] { return saveBitmap; };
        commands().messageShown = [this](const QString& m) { messages.push_back(m.toStdString()); };
        state.design.textItems[0].text = "Tom & Jerry";
        state.design.textItems[0].x = 20;
        state.design.textItems[0].y = 10;
        state.design.textItems[0].color = {255, 255, 0};
        state.design.borders[0] = {3, {200, 0, 0}};
    }
    PictureWindow& picture() { return windows.pictureWindow(); }
    QString label(int i) { return in<QLabel>(picture(), QStringLiteral("lblText(%1)").arg(i))->text(); }
    // What lumivane-render makes of the design at the picture's size.
    QImage rendered(bool withText) {
        // Rendering works on a copy, so working out the expected picture cannot alter the state
        // under test.
        AppState copy = state;
        const QSize size = picture().pictureSize();
        PictureOptions options{size.width(), size.height(), true, withText};
        // The resolution follows the window's own pixel ratio, so the comparison also holds on a
        // scaled screen.
        options.dpi = deviceDpi(picture().pixelRatio());
        // Images of different formats do not compare equal, so both sides of each comparison are
        // brought to RGB32 first.
        return renderPictureImage(copy, options).convertToFormat(QImage::Format_RGB32);
    }
    std::string path(const std::string& name) const { return temp.path(name); }

    // Must stay above `folder`, which is initialised from it: members are built in the order of
    // declaration.
    test::TempFolder temp{"lumivane-picture-commands"};
    const fs::path folder = temp.path();
    std::optional<ChosenFile> answer;
    bool saveBitmap = false;
    std::vector<FileDialogRequest> requests;
    std::vector<std::string> messages;
};

TEST_F(DesignFileWindowsTest, ShowOnMainScreenShowsWhatTheRendererMakes) {
    click(in<QWidget>(console, QStringLiteral("imgButton(4)")));
    ASSERT_TRUE(picture().isVisible());
    EXPECT_TRUE(state.working.pictureWindowOpen);
    EXPECT_FALSE(state.working.showProgress);
    EXPECT_TRUE(state.working.progressOnResize);
    // The texts are still labels at this point, so the picture itself must match a rendering
    // without them.
    EXPECT_EQ(picture().picture().convertToFormat(QImage::Format_RGB32), rendered(false));
}

// The console's keys run the toolbar's commands as a click on the button does.
TEST_F(DesignFileWindowsTest, ConsoleKeysRunTheirToolbarCommands) {
    console.activateWindow();
    // Qt gives a window's shortcuts only to the active window, so keys sent earlier could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
    QTest::keyClick(&console, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(&console, Qt::Key_S, Qt::ControlModifier);
    // `answer` is still empty, so each command ends at its chooser, leaving just the two recorded
    // requests.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].title, " Open");
    EXPECT_EQ(requests[1].title, " Save As");

    click(in<QWidget>(console, QStringLiteral("imgButton(4)")));
    picture().applyTextItems();
    console.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
    // Emptied first, so that an image found afterwards can only come from the key press.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&console, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), rendered(true));

    EXPECT_EQ(endRequests, 0);
    QTest::keyClick(&console, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(endRequests, 1);
}

TEST_F(DesignFileWindowsTest, CancelledOpenLeavesDesignPictureAndLabels) {
    click(in<QWidget>(console, QStringLiteral("imgButton(4)")));
    picture().applyTextItems();
    const Design before = state.design;
    // QImage shares its pixels until one side is written to, so this stays the old picture even if
    // the window paints again.
    const QImage shown = picture().picture();
    click(in<QWidget>(console, QStringLiteral("imgButton(1)")));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(state.design, before);
    EXPECT_EQ(picture().picture(), shown);
    // A label carries its item's text with one space added at the end. Finding it still filled
    // shows that the cancelled command did not print the texts into the picture.
    EXPECT_EQ(label(0), QStringLiteral("Tom & Jerry "));
    EXPECT_FALSE(state.working.loadingDesign);
}

TEST_F(DesignFileWindowsTest, OpenWithTheBorderDialogOpenShowsItAgainWithTheNewWidths) {
    Design saved = state.design;
    // The only difference between the file and the running design, so a width of 17 in the state
    // must have come from the file.
    saved.borders[2].width = 17;
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before it is opened.
    std::ofstream(path("wide.lmv"), std::ios::binary) << encodeDesign(saved)->bytes;
    click(in<QWidget>(console, QStringLiteral("imgButton(6)")));
    ASSERT_NE(windows.borderDialog(), nullptr);
    answer = ChosenFile{path("wide.lmv"), "wide.lmv"};
    click(in<QWidget>(console, QStringLiteral("imgButton(1)")));

    EXPECT_EQ(state.design.borders[2].width, 17);
    EXPECT_TRUE(state.working.borderDialogOpen);
    // The dialog is fetched anew, since opening a design may have replaced the one seen before.
    ASSERT_NE(windows.borderDialog(), nullptr);
    EXPECT_TRUE(windows.borderDialog()->isVisible());
    const auto* box = windows.borderDialog()->findChild<QTextEdit*>(QStringLiteral("txtBorder(2)"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->toPlainText().trimmed(), QStringLiteral("17"));
    EXPECT_TRUE(picture().isVisible());
    EXPECT_EQ(label(0), QStringLiteral("Tom & Jerry "));
}

TEST_F(DesignFileWindowsTest, ADamagedDesignIsReportedAndNothingChanges) {
    click(in<QWidget>(console, QStringLiteral("imgButton(4)")));
    picture().applyTextItems();
    // Just the first 40 bytes are written, so reading runs out of data partway through the design.
    std::ofstream(path("short.lmv"), std::ios::binary) << encodeDesign(state.design)->bytes.substr(0, 40);
    const Design before = state.design;
    const QImage shown = picture().picture();
    // Called directly, without the chooser, so `messages` holds only what the reading itself
    // reports.
    files->openDesignFile(path("short.lmv"));
    EXPECT_EQ(messages, (std::vector<std::string>{"Error at ReadData 006"}));
    EXPECT_EQ(state.design, before);
    EXPECT_EQ(picture().picture(), shown);
    EXPECT_EQ(label(0), QStringLiteral("Tom & Jerry "));
}

TEST_F(DesignFileWindowsTest, ADesignNamedOnTheCommandLineOpensInThePictureWindow) {
    Design saved = state.design;
    saved.pattern = 7;
    saved.repeatX = 3;
    std::ofstream(path("sphere.lmv"), std::ios::binary) << encodeDesign(saved)->bytes;
    files->openDesignFile(path("sphere.lmv"));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(state.design.pattern, 7);
    EXPECT_TRUE(picture().isVisible());
    // The console's controls must follow the loaded design too, not just the state.
    EXPECT_TRUE(in<QRadioButton>(console, QStringLiteral("optPattern(7)"))->isChecked());
    EXPECT_EQ(label(0), QStringLiteral("Tom & Jerry "));
}

TEST_F(DesignFileWindowsTest, SaveWithYesWritesTheBitmapWithTheTextsBesideTheDesign) {
    click(in<QWidget>(console, QStringLiteral("imgButton(4)")));
    picture().applyTextItems();
    answer = ChosenFile{path("sky.blue.lmv"), "sky.blue.lmv"};
    saveBitmap = true;
    click(in<QWidget>(console, QStringLiteral("imgButton(2)")));
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(fs::exists(path("sky.blue.lmv")));
    // The bitmap's name is the design's name cut at its first dot: "sky.blue.lmv" gives "sky.bmp",
    // not "sky.blue.bmp".
    const QImage bitmap(QString::fromStdString(path("sky.bmp")));
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.convertToFormat(QImage::Format_RGB32), rendered(true));
    // Saving with the bitmap prints the texts into the picture, and the label is then emptied so
    // that the text does not show twice.
    EXPECT_EQ(label(0), QString());
}

TEST_F(DesignFileWindowsTest, ABitmapThatCannotBeWrittenIsReported) {
    click(in<QWidget>(console, QStringLiteral("imgButton(4)")));
    // A folder that is gone by the time of the save, as a removed drive leaves it.
    answer = ChosenFile{path("gone/sky.lmv"), "sky.lmv"};
    saveBitmap = true;
    click(in<QWidget>(console, QStringLiteral("imgButton(2)")));
    // Two messages, because a failed design write does not stop the attempt at the bitmap; each
    // failure is reported in turn.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Error at SaveData 001");
    // rfind() with position 0 matches only at the start, so this checks the path prefix and leaves
    // the wording of the reason open.
    EXPECT_EQ(messages[1].rfind(path("gone/sky.bmp") + ": ", 0), 0u) << messages[1];
    EXPECT_FALSE(fs::exists(path("gone")));
}

TEST_F(DesignFileWindowsTest, CopyPutsThePictureWithItsTextsOnTheClipboardTwice) {
    click(in<QWidget>(console, QStringLiteral("imgButton(4)")));
    picture().applyTextItems();
    click(in<QWidget>(console, QStringLiteral("imgButton(3)")));
    EXPECT_EQ(label(0), QString());
    const QImage once = picture().picture().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(once, rendered(true));
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), once);
    // Printed again over the first print, onto the same places: the smoothed
    // edges blend a second time. The labels stay empty.
    click(in<QWidget>(console, QStringLiteral("imgButton(3)")));
    AppState copy = state;
    const QSize size = picture().pictureSize();
    PictureOptions options{size.width(), size.height(), true, true};
    options.dpi = deviceDpi(picture().pixelRatio());
    RasterSurface twice = renderPicture(copy, options, &QtTextPrinter::shared());
    // renderPicture() has already drawn the texts once; this is the second print. An edge pixel
    // half covered by a letter is 50% text colour after the first and 75% after the second.
    printTextItems(twice, copy.design);
    const QImage again = imageOf(twice).convertToFormat(QImage::Format_RGB32);
    // Without this difference the next checks could not tell a second print from a picture left as
    // it was.
    EXPECT_NE(again, once);
    EXPECT_EQ(picture().picture().convertToFormat(QImage::Format_RGB32), again);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), again);
    EXPECT_EQ(label(0), QString());
}

TEST_F(DesignFileWindowsTest, ExitEndsTheProgramWithDialogsOpen) {
    click(in<QWidget>(console, QStringLiteral("imgButton(6)")));
    click(in<QWidget>(console, QStringLiteral("imgButton(7)")));
    click(in<QWidget>(console, QStringLiteral("imgButton(0)")));
    // One request exactly, even with the windows of buttons 6 and 7 opened before it.
    EXPECT_EQ(endRequests, 1);
}

}  // namespace
}  // namespace lumivane::test
