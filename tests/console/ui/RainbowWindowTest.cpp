/*
 * Drives the rainbow window with simulated mouse clicks and checks what lands in the design and
 * the working state. The tests go through openWindow, which ticks the rainbow box if needed and
 * then right-clicks it, since the right-click brings the window up. The option buttons and the
 * inverse box then rewrite state.design.rainbowMode, where 1 and 2 are vivid, 3 and 4 are natural,
 * and the even number of each pair is the inverted one.
 */
#include <QCheckBox>

#include "render/RainbowColor.h"
#include "ui/ProgramFixture.h"

namespace lumivane::test {
namespace {

class RainbowWindowTest : public ProgramTest {
protected:
    void openWindow() {
        if (!rainbowBox()->isChecked()) click(rainbowBox());
        rightClickRainbowBox();
        ASSERT_TRUE(rainbow.isVisible());
    }
    QRadioButton* paletteOption(int i) { return in<QRadioButton>(rainbow, QStringLiteral("optPallette(%1)").arg(i)); }
    QCheckBox* inverse() { return in<QCheckBox>(rainbow, QStringLiteral("chkInverse")); }
    PictureBox* swatch(int i) { return in<PictureBox>(rainbow, QStringLiteral("picColor(%1)").arg(i)); }
};

TEST_F(RainbowWindowTest, EachChoiceRewritesTheRainbowMode) {
    openWindow();
    EXPECT_EQ(rainbow.size(), QSize(149, 73));
    EXPECT_TRUE(paletteOption(1)->isChecked()) << "vivid, as rainbowMode 1 decodes";
    EXPECT_EQ(paletteOption(1)->text(), QStringLiteral("Vivid "));
    click(paletteOption(0));
    EXPECT_EQ(state.design.rainbowMode, 3);
    click(paletteOption(1));
    EXPECT_EQ(state.design.rainbowMode, 1);
    // Palette and inverse combine: ticking inverse moves vivid from 1 to 2, and choosing natural
    // afterwards gives 4 rather than 3 because the tick stays.
    click(inverse());
    EXPECT_EQ(state.design.rainbowMode, 2);
    EXPECT_EQ(state.working.rainbowInverse, 1);
    click(paletteOption(0));
    EXPECT_EQ(state.design.rainbowMode, 4);
    EXPECT_EQ(state.working.rainbowPalette, 0);
}

TEST_F(RainbowWindowTest, OpensOnTheDesignsChoiceWithMatchingSwatches) {
    // With the box already ticked, openWindow does not click it again, so the 4 set by hand is
    // what the window opens on.
    click(rainbowBox());
    state.design.rainbowMode = 4;
    openWindow();
    EXPECT_TRUE(paletteOption(0)->isChecked());
    EXPECT_FALSE(paletteOption(1)->isChecked());
    EXPECT_TRUE(inverse()->isChecked());
    EXPECT_EQ(state.design.rainbowMode, 4);
    const auto leftEnd = [&](int i) { return pixel(swatch(i), 0, 6); };
    // Inverted: natural starts at purple, vivid at red again (it ends in red both ways).
    EXPECT_EQ(leftEnd(0), naturalRainbowPalette()[6]);
    // Seven colours spread over columns 0 to 60 put one at each tenth column, so column 10 shows
    // colour 1, or 6 - 1 = 5 when inverted.
    EXPECT_EQ(pixel(swatch(1), 10, 6), vividRainbowPalette()[5]);
    EXPECT_EQ(swatch(0)->surface().scaleWidth(), 61);
    EXPECT_EQ(swatch(0)->surface().scaleHeight(), 13);

    click(inverse());
    EXPECT_EQ(state.design.rainbowMode, 3);
    EXPECT_EQ(leftEnd(0), naturalRainbowPalette()[0]);
    EXPECT_EQ(pixel(swatch(1), 10, 6), vividRainbowPalette()[1]);
}

TEST_F(RainbowWindowTest, SwatchClicksChooseAndRightClicksClose) {
    openWindow();
    click(swatch(0));
    EXPECT_TRUE(paletteOption(0)->isChecked());
    EXPECT_EQ(state.design.rainbowMode, 3);
    click(swatch(0), Qt::RightButton);
    EXPECT_FALSE(rainbow.isVisible());
    EXPECT_FALSE(state.working.rainbowWindowOpen);

    openWindow();
    QTest::mousePress(&rainbow, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(&rainbow, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_FALSE(rainbow.isVisible());
    EXPECT_FALSE(state.working.rainbowWindowOpen);
}

TEST_F(RainbowWindowTest, DraggingTheBodyMovesTheWindow) {
    openWindow();
    const QPoint start = rainbow.pos();
    QWidget* frame = in<QWidget>(rainbow, QStringLiteral("Frame1"));
    const QPoint grab(4, frame->height() - 4);
    QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, grab);
    // Built by hand so that the event reports the left button as held while the pointer moves.
    QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(30, 20)), QPointF(frame->mapToGlobal(grab + QPoint(30, 20))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &move);
    QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, grab + QPoint(30, 20));
    EXPECT_EQ(rainbow.pos(), start + QPoint(30, 20));
}

}  // namespace
}  // namespace lumivane::test
