// The picture window from the keyboard: Tab goes from the picture to each
// text, selecting it for the arrows; Escape hides the window; the picture and
// each text are named for a screen reader.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "model/Defaults.h"
#include "picture/ui/PictureDisplay.h"
#include "picture/ui/PictureWindow.h"
#include "picture/ui/ProgressWindow.h"
#include "picture/ui/TextLabel.h"
#include "support/ui/PictureImage.h"

namespace lumivane::test {
namespace {

class PictureWindowKeyboardTest : public ::testing::Test {
protected:
    // The callback reads state.working when it is called, not when it is made. Giving the same
    // rectangle twice describes a console without a frame.
    PictureWindowKeyboardTest()
        : state(startupState()), progress(state.working,
                                          [this] {
                                              const PixelRect console{200, 150, 420, 300};
                                              return ConsoleGeometry::fromPixels(console, console,
                                                                                 TwipScale::of(state.working));
                                          }),
          window(state, progress) {}

    PictureDisplay* display() { return window.findChild<PictureDisplay*>(QStringLiteral("picShow")); }
    TextLabel* label(int i) { return window.findChild<TextLabel*>(QStringLiteral("lblText(%1)").arg(i)); }

    // The order matters: the window is built from the state and the progress window, so it comes
    // last and is destroyed first.
    AppState state;
    ProgressWindow progress;
    PictureWindow window;
};

TEST_F(PictureWindowKeyboardTest, TabSelectsEachTextInTurnAndTheArrowsMoveIt) {
    state.design.textItems[2].text = "Two\r\nlines";
    state.design.textItems[5].text = "Five";
    // The texts were changed after the window was built, so they have to be applied before the
    // labels show them and can take the focus.
    window.applyTextItems();
    // At 15 twips per pixel this makes the window 330 × 250 pixels.
    window.setPlaceTwips(0, 0, 330 * 15, 250 * 15);
    window.showPicture();
    window.activateWindow();
    // QApplication::focusWidget() reports a widget only in the active window, so the focus checks
    // below depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    display()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(display()->accessibleName().endsWith(QStringLiteral("pixels")));
    EXPECT_EQ(label(2)->accessibleName(), QStringLiteral("Two lines"));
    EXPECT_EQ(label(0)->focusPolicy(), Qt::NoFocus) << "an empty text is nothing to reach";

    // One Tab goes from the picture straight to text 2, passing over the empty texts 0 and 1.
    QTest::keyClick(display(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), label(2));
    EXPECT_EQ(state.working.selectedTextItem, 2);
    // The focus mark runs round the label, over whatever the picture shows.
    const QImage marked = label(2)->grab().toImage();
    // The mark's first dot may be black or white; a different colour one pixel along shows that it
    // alternates and is not a solid line.
    const QColor corner = marked.pixelColor(0, 0);
    EXPECT_TRUE(corner == QColor(Qt::black) || corner == QColor(Qt::white)) << corner.name().toStdString();
    EXPECT_NE(marked.pixelColor(1, 0), corner) << "dotted";
    // Taken by value before the key press, so the check is for a move of exactly one pixel
    // wherever the text started.
    const std::int16_t x = state.design.textItems[2].x;
    QTest::keyClick(label(2), Qt::Key_Right);
    EXPECT_EQ(state.design.textItems[2].x, x + 1);
    QTest::keyClick(label(2), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), label(5));
    EXPECT_EQ(state.working.selectedTextItem, 5);
    QTest::keyClick(label(5), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), display()) << "and round to the picture";

    // Escape must both hide the window and clear its open flag, since either could change without
    // the other.
    QTest::keyClick(display(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(state.working.pictureWindowOpen);
}

}  // namespace
}  // namespace lumivane::test
