// The picture window, the border dialog and the progress window as the
// owner of the secondary windows keeps them beside the console.
#include <QPushButton>
#include <QTextEdit>

#include "picture/ui/BorderDialog.h"
#include "picture/ui/PictureWindow.h"
#include "model/PatternKind.h"
#include "ui/ProgramFixture.h"

namespace lumivane::test {
namespace {

// Drives the secondary windows through their owner and checks them against the two open flags in
// the working state, which outlive a mere hiding.
class OwnerPictureTest : public ProgramTest {
protected:
    PictureWindow& picture() { return windows.pictureWindow(); }
    QWidget* pictureSurface() { return in<QWidget>(picture(), QStringLiteral("picShow")); }
    QTextEdit* widthBox(int i) {
        return in<QTextEdit>(*windows.borderDialog(), QStringLiteral("txtBorder(%1)").arg(i));
    }
    // Takes picture pixels, not widget coordinates; the two differ on a scaled screen.
    QColor pictureAt(int x, int y) { return picture().picture().pixelColor(x, y); }
};

TEST_F(OwnerPictureTest, MinimiseHidesPictureAndDialogRestoreBringsBackOnlyThoseStillFlagged) {
    picture().showPicture();
    windows.openBorderDialog();
    ASSERT_TRUE(picture().isVisible());
    ASSERT_TRUE(windows.borderDialog()->isVisible());

    // Minimising hides the windows but leaves their flags set. Those flags are what the restore
    // goes by, so clearing them here would lose the windows.
    console.showMinimized();
    EXPECT_FALSE(picture().isVisible());
    EXPECT_FALSE(windows.borderDialog()->isVisible());
    EXPECT_TRUE(state.working.pictureWindowOpen);
    EXPECT_TRUE(state.working.borderDialogOpen);
    console.showNormal();
    EXPECT_TRUE(picture().isVisible());
    EXPECT_TRUE(windows.borderDialog()->isVisible());

    // A right press hides the picture for good; Close does the same for the dialog.
    QTest::mousePress(pictureSurface(), Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(pictureSurface(), Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_FALSE(state.working.pictureWindowOpen);
    QTest::mouseClick(in<QPushButton>(*windows.borderDialog(), QStringLiteral("cmdCancel")), Qt::LeftButton);
    EXPECT_FALSE(state.working.borderDialogOpen);
    // The second round starts with both flags cleared, so the restore has nothing to bring back.
    console.showMinimized();
    console.showNormal();
    EXPECT_FALSE(picture().isVisible());
    EXPECT_FALSE(windows.borderDialog()->isVisible());
}

TEST_F(OwnerPictureTest, PreviewClickWithBackgroundRebuildsThePicture) {
    picture().showPicture();
    const QColor before = pictureAt(5, 5);
    state.design.colors[ColorRightBrim] = {10, 200, 30};
    click(option(static_cast<int>(PatternKind::Background)));
    EXPECT_EQ(pictureAt(5, 5), before);  // choosing the pattern draws nothing

    // Only this click rebuilds the picture, and with the background pattern the pixel takes the
    // colour set above.
    click(in<QWidget>(console, QStringLiteral("picPreview")));
    EXPECT_EQ(pictureAt(5, 5), QColor(10, 200, 30));
}

TEST_F(OwnerPictureTest, BorderDialogDrawsOnThePictureAndPointsThePicker) {
    picture().showPicture();
    state.design.borders[BorderRight].color = {255, 0, 255};
    windows.openBorderDialog();
    // A width of 2 covers the last two columns. In a picture 640 wide those are 639 and 638, while
    // 637 must keep its own colour.
    widthBox(BorderRight)->setPlainText(QStringLiteral("2"));
    QTest::mouseClick(in<QPushButton>(*windows.borderDialog(), QStringLiteral("cmdOK")), Qt::LeftButton);
    const int right = picture().pictureSize().width() - 1;
    EXPECT_EQ(pictureAt(right, 40), QColor(255, 0, 255));
    EXPECT_EQ(pictureAt(right - 1, 40), QColor(255, 0, 255));
    EXPECT_NE(pictureAt(right - 2, 40), QColor(255, 0, 255));

    // The button's index selects the border, so the picker must now point at the left one and not
    // at the right one edited above.
    QTest::mouseClick(in<QPushButton>(*windows.borderDialog(), QStringLiteral("cmdColor(1)")), Qt::LeftButton);
    EXPECT_EQ(state.working.colorTarget, TargetBorderColor);
    EXPECT_EQ(state.working.selectedBorder, BorderLeft);
    EXPECT_TRUE(picker.isVisible());
}

TEST_F(OwnerPictureTest, ClosingAndReopeningTheDialogKeepsItsFlagAndShowsNewWidths) {
    windows.openBorderDialog();
    // Unlike the dialog's own Cancel button, this call keeps the flag, which lets a later reopen
    // know that the dialog was in use.
    windows.closeBorderDialog();
    EXPECT_FALSE(windows.borderDialog()->isVisible());
    EXPECT_TRUE(state.working.borderDialogOpen);

    state.design.borders[BorderTop].width = 9;
    windows.reopenBorderDialog();
    EXPECT_TRUE(windows.borderDialog()->isVisible());
    // The new width shows that reopening fills the boxes afresh from the design. A single digit
    // comes with a leading space.
    EXPECT_EQ(widthBox(BorderTop)->toPlainText(), QStringLiteral(" 9"));

    // Without the flag there is nothing to reopen.
    state.working.borderDialogOpen = false;
    // The dialog is still visible from the reopen above, so it has to be closed first for the last
    // check to mean anything.
    windows.closeBorderDialog();
    windows.reopenBorderDialog();
    EXPECT_FALSE(windows.borderDialog()->isVisible());
}

}  // namespace
}  // namespace lumivane::test
