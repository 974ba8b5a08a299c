// The text and font dialogs as the owner of the windows opens, places,
// hides and restores them beside the console, and the texts they hand to
// the design and to the picture window's labels.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "picture/TextLabels.h"
#include "picture/ui/PictureWindow.h"
#include "ui/ProgramFixture.h"

namespace lumivane::test {
namespace {

// Runs the console's text command and the calls of the windows' owner, then checks the shared
// state beside what is visible. Opening fills the dialog from the design's text items, typing
// writes back to the item at once, and OK passes the text on to the picture window's labels. A
// dialog may be hidden while textDialogOpen stays true; restoring and reopening go by that flag.
// Values set by hand go into the design before the dialog that shows them opens.
constexpr int kAddText = 7;

class AddTextTest : public ProgramTest {
protected:
    // Bound before the test body runs, so the dialog objects have to outlive the hiding, restoring
    // and reopening done to them.
    TextDialog& textDialog = windows.textDialog();
    FontDialog& fontDialog = windows.fontDialog();
    // The index is the text item's: textBox(1) finds txtText(1), and typing there changes
    // textItems[1].
    QPlainTextEdit* textBox(int k) { return in<QPlainTextEdit>(textDialog, QStringLiteral("txtText(%1)").arg(k)); }
    QPushButton* textButton(const char* name) { return in<QPushButton>(textDialog, QString::fromLatin1(name)); }
};

TEST_F(AddTextTest, AddTextClosesTheRainbowWindowAndOpensTheDialogBesideTheConsole) {
    click(rainbowBox());
    rightClickRainbowBox();
    ASSERT_TRUE(rainbow.isVisible());
    state.design.textItems[0].text = "Hello";

    console.runToolbarCommand(kAddText);
    EXPECT_FALSE(rainbow.isVisible());
    EXPECT_FALSE(state.working.rainbowWindowOpen);
    EXPECT_TRUE(state.working.textDialogOpen);
    ASSERT_TRUE(textDialog.isVisible());
    EXPECT_EQ(textBox(0)->toPlainText(), QStringLiteral("Hello"));
    const QRect outer = console.frameGeometry();
    const int frame = outer.height() - console.geometry().height();
    // At 15 twips to the pixel, 500 / 15 = 33.3 gives 33.
    EXPECT_EQ(textDialog.pos(), QPoint(outer.x() - 33, outer.y() + frame + 20)) << "500 twips is 33 pixels";
}

TEST_F(AddTextTest, FontButtonAimsThePickerAndOpensTheFontDialogForTheItem) {
    state.design.textItems[1].color = {10, 20, 30};
    state.design.textItems[1].fontName = "Courier";
    console.runToolbarCommand(kAddText);
    // Hidden first, so that its being visible afterwards is the Font button's doing.
    picker.hide();
    click(textButton("cmdFont(1)"));
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(state.working.colorTarget, TargetTextColor);
    EXPECT_EQ(state.working.selectedTextItem, 1);
    // 30 is the blue of {10, 20, 30}: the picker starts from the item's own colour.
    EXPECT_EQ(pickerSlider(2)->position(), 30);
    ASSERT_TRUE(fontDialog.isVisible());
    EXPECT_EQ(in<QComboBox>(fontDialog, QStringLiteral("cboFonts"))->currentText(), QStringLiteral("Courier"));
    const QRect outer = console.frameGeometry();
    // 1000 / 15 = 66.7 is rounded to 67, not cut to 66.
    EXPECT_EQ(fontDialog.x(), outer.x() - 67) << "1000 twips left of the console";

    clickPaletteCell(6, 4);
    EXPECT_EQ(state.design.textItems[1].color, (RgbColor{255, 0, 0})) << "the picker colours the item";
}

TEST_F(AddTextTest, MinimiseTakesBothDialogsAndRestoreBringsBackOnlyTheTextDialog) {
    console.runToolbarCommand(kAddText);
    // Leaves the first tab, so that pair 0 after the restore shows a reset and not an unchanged
    // selection.
    textDialog.drawTextTabs(3);
    click(textButton("cmdFont(0)"));
    ASSERT_TRUE(fontDialog.isVisible());

    console.showMinimized();
    EXPECT_FALSE(textDialog.isVisible());
    EXPECT_FALSE(fontDialog.isVisible());
    EXPECT_TRUE(state.working.textDialogOpen);
    console.showNormal();
    EXPECT_TRUE(textDialog.isVisible());
    EXPECT_FALSE(fontDialog.isVisible()) << "the font dialog has no flag";
    EXPECT_EQ(state.working.selectedTextPair, 0) << "created afresh on tab 1";

    click(textButton("cmdCancel"));
    console.showMinimized();
    console.showNormal();
    EXPECT_FALSE(textDialog.isVisible()) << "closed by the user, it stays closed";
}

TEST_F(AddTextTest, OpeningADesignClosesTheDialogAndShowsItAgainWithTheNewTexts) {
    console.runToolbarCommand(kAddText);
    windows.closeTextDialog();
    EXPECT_FALSE(textDialog.isVisible());
    EXPECT_TRUE(state.working.textDialogOpen);
    state.design.textItems[0].text = "From the file";
    windows.reopenTextDialog();
    ASSERT_TRUE(textDialog.isVisible());
    EXPECT_EQ(textBox(0)->toPlainText(), QStringLiteral("From the file"));

    // After Cancel the same two calls must not bring the dialog back, so closeTextDialog may not
    // set the flag itself.
    click(textButton("cmdCancel"));
    windows.closeTextDialog();
    windows.reopenTextDialog();
    EXPECT_FALSE(textDialog.isVisible()) << "a dialog that was not open stays closed";
}

TEST_F(AddTextTest, TypedTextReachesTheDesignAtOnceAndThePictureWindowsLabelsOnlyAfterOk) {
    PictureWindow& picture = windows.pictureWindow();
    QLabel* label = in<QLabel>(picture, QStringLiteral("lblText(1)"));
    console.runToolbarCommand(kAddText);
    textBox(1)->setFocus();
    QTest::keyClicks(textBox(1), QStringLiteral("Glow"));
    EXPECT_EQ(state.design.textItems[1].text, "Glow");
    EXPECT_EQ(label->text(), QString()) << "the label waits for OK";
    click(textButton("cmdOK"));
    // The expected caption comes from labelCaption, so this checks that OK hands the text over,
    // not what the caption rule makes of it.
    EXPECT_EQ(label->text().toStdString(), labelCaption("Glow", CaptionRule::TrailingSpace));
    EXPECT_TRUE(textDialog.isVisible()) << "OK leaves the dialog open";
}

}  // namespace
}  // namespace lumivane::test
