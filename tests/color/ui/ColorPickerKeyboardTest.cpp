// The picker's palette from the keyboard: the arrows move a mark from cell to
// cell, naming each cell's colour, and Space or Enter take it as a click does.
#include "color/ColorWords.h"
#include "ui/ProgramFixture.h"

namespace lumivane::test {
namespace {

class ColorPickerKeyboardTest : public ProgramTest {
protected:
    void SetUp() override {
        QTest::keyClick(colorBox(0), Qt::Key_Space);
        ASSERT_TRUE(picker.isVisible());
    }
};

TEST_F(ColorPickerKeyboardTest, TheArrowsMoveTheMarkAndEnterTakesItsColour) {
    const PaletteCell start = findPaletteCell(palette, state.design.colors[0].red, state.design.colors[0].green,
                                              state.design.colors[0].blue);
    PictureBox* cells = palettePicture();
    EXPECT_EQ(cells->accessibleName().toStdString(), paletteName(palette, isPaletteCellInRange(start) ? start : PaletteCell{}));
    const RgbColor before = state.design.colors[0];

    // From the first cell: right twice, down once.
    clickPaletteCell(0, 0);
    QTest::keyClick(cells, Qt::Key_Right);
    QTest::keyClick(cells, Qt::Key_Right);
    QTest::keyClick(cells, Qt::Key_Down);
    EXPECT_EQ(cells->accessibleName().toStdString(), paletteName(palette, {2, 1}));
    EXPECT_EQ(state.design.colors[0], *paletteCellColor(palette, 0, 0)) << "the arrows only move the mark";
    QTest::keyClick(cells, Qt::Key_Return);
    EXPECT_EQ(state.design.colors[0], *paletteCellColor(palette, 2, 1));
    EXPECT_NE(state.design.colors[0], before);
    // The sliders show it too.
    EXPECT_EQ(pickerSlider(0)->position(), state.design.colors[0].red);
    QTest::keyClick(cells, Qt::Key_Left);
    QTest::keyClick(cells, Qt::Key_Space);
    EXPECT_EQ(state.design.colors[0], *paletteCellColor(palette, 1, 1));
}

TEST_F(ColorPickerKeyboardTest, ADeadPaletteTakesNoKeys) {
    // A colour the pattern does not use leaves the palette dark.
    click(option(5));  // Background draws with colour 2 only
    QTest::keyClick(colorBox(0), Qt::Key_Space);
    ASSERT_FALSE(picker.paletteEnabled());
    const RgbColor before = state.design.colors[0];
    QTest::keyClick(palettePicture(), Qt::Key_Right);
    QTest::keyClick(palettePicture(), Qt::Key_Return);
    EXPECT_EQ(state.design.colors[0], before);
}

TEST_F(ColorPickerKeyboardTest, TabWalksThePaletteTheBarTheSlidersShownAndClose) {
    picker.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
    palettePicture()->setFocus(Qt::TabFocusReason);
    const auto next = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("none");
    };
    // Folded, the sliders take no Tab.
    EXPECT_EQ(next(), QStringLiteral("picColor"));
    EXPECT_EQ(next(), QStringLiteral("imgHide"));
    // Space on the colour bar unfolds them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(picker.panelSign(), 1);
    EXPECT_EQ(next(), QStringLiteral("sliColor(0)"));
    EXPECT_EQ(next(), QStringLiteral("sliColor(1)"));
    EXPECT_EQ(next(), QStringLiteral("sliColor(2)"));
    EXPECT_EQ(next(), QStringLiteral("imgHide"));
    EXPECT_EQ(next(), QStringLiteral("picPalette"));
}

}  // namespace
}  // namespace lumivane::test
