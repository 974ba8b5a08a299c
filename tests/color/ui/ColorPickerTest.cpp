/*
 * Drives the colour picker together with the console and checks that clicks and keys end up in the
 * design. A pick or a slider move goes to the colour that state.working names, and the tests then
 * look at what has to agree with it: the design, the console's colour box, and the picker's
 * sliders, labels and palette mark. Where a test changes the design directly, it has to call
 * pointPickerAt afterwards so that the picker loads the new colour.
 */
#include "color/PalettePicture.h"
#include "ui/ProgramFixture.h"

namespace lumivane::test {
namespace {

using PickerTest = ProgramTest;

constexpr RgbColor kBlack{0, 0, 0};
constexpr RgbColor kRed{255, 0, 0};

TEST_F(PickerTest, OpensBesideTheConsoleOnColourZeroWithItsCellMarked) {
    ASSERT_TRUE(picker.isVisible());
    EXPECT_TRUE(state.working.colorPickerOpen);
    // QRect::right() is the last column inside the rectangle, so one more is the first column
    // beside the console.
    EXPECT_EQ(picker.x(), console.frameGeometry().right() + 1);
    EXPECT_EQ(picker.y(), console.frameGeometry().top());
    EXPECT_EQ(picker.size(), QSize(107, 167));
    EXPECT_EQ(picker.panelSign(), -1);
    EXPECT_TRUE(picker.paletteEnabled());
    // (255, 104, 192) is column 3, row 6, outlined in its inverse.
    EXPECT_EQ(pixel(palettePicture(), 24, 36), (RgbColor{0, 151, 63}));
    // The outline's opposite corner, 8 right of and 6 below (24, 36).
    EXPECT_EQ(pixel(palettePicture(), 32, 42), (RgbColor{0, 151, 63}));
    EXPECT_EQ(pickerSlider(0)->position(), 255);
    EXPECT_EQ(pickerSlider(1)->position(), 104);
    EXPECT_EQ(pickerSlider(2)->position(), 192);
    EXPECT_EQ(in<QLabel>(picker, QStringLiteral("lblColor(1)"))->text(), QStringLiteral("104"));
    EXPECT_EQ(pixel(in<PictureBox>(picker, QStringLiteral("picColor")), 0, 0), (RgbColor{255, 104, 192}));
}

TEST_F(PickerTest, PaletteClickWritesTheCellIntoTheTargetColour) {
    click(colorBox(1));
    EXPECT_EQ(state.working.selectedPatternColor, 1);
    EXPECT_EQ(boldLabels(), "010");
    // This cell is pure red on its ramp, the second place that holds the colour. A click marks the
    // cell that was hit, without a search, hence the cyan outline at (48, 24).
    clickPaletteCell(6, 4);
    EXPECT_EQ(state.design.colors[1], kRed);
    EXPECT_EQ(pixel(colorBox(1), 3, 3), kRed);
    EXPECT_EQ(pickerSlider(0)->position(), 255);
    EXPECT_EQ(pickerSlider(1)->position(), 0);
    EXPECT_EQ(pixel(palettePicture(), 48, 24), (RgbColor{0, 255, 255}));
    EXPECT_EQ(state.design.colors[0], (RgbColor{255, 104, 192})) << "only the target changes";

    // Pointed at this red again, the search finds the first pure red cell.
    picker.pointPickerAt(TargetPatternColor, 1);
    EXPECT_EQ(pixel(palettePicture(), 8, 6), kBlack);
    // The earlier outline must be gone, so that only one cell is marked at a time.
    EXPECT_NE(pixel(palettePicture(), 48, 24), (RgbColor{0, 255, 255}));
}

TEST_F(PickerTest, EmptyCellsPickNothing) {
    const Design before = state.design;
    // The first cell of each empty area in rows 0 and 21. Besides leaving the design alone, such a
    // click must not move the existing mark.
    clickPaletteCell(10, 0);
    clickPaletteCell(8, 21);
    EXPECT_EQ(state.design, before);
    EXPECT_EQ(pixel(palettePicture(), 24, 36), (RgbColor{0, 151, 63}));
}

TEST_F(PickerTest, SliderMoveRemovesTheMarkAndWritesOneComponent) {
    // A picture without a mark, in the palette picture's own size, so that comparing whole images
    // reveals any trace of an outline.
    QImageSurface bare(97, 133);
    drawPalettePicture(bare, palette, false);
    const QImage unmarked = bare.image();
    ASSERT_NE(palettePicture()->surface().image(), unmarked) << "marked at start-up";
    Slider* green = pickerSlider(1);
    QTest::keyClick(green, Qt::Key_PageUp);  // 104 + 16 = 120
    EXPECT_EQ(state.design.colors[0], (RgbColor{255, 120, 192}));
    EXPECT_EQ(in<QLabel>(picker, QStringLiteral("lblColor(1)"))->text(), QStringLiteral("120"));
    EXPECT_EQ(pixel(colorBox(0), 2, 2), (RgbColor{255, 120, 192}));
    EXPECT_NE(pixel(palettePicture(), 24, 36), (RgbColor{0, 151, 63}));

    // Even onto a palette colour, a slider move leaves no mark.
    state.design.colors[0] = {255, 255, 255};
    // Loads the white that was written straight into the design. Blue then starts at 255, the
    // slider's end, where Right alone would change nothing; Left and then Right make two real
    // moves that finish on white again.
    picker.pointPickerAt(TargetPatternColor, 0);
    QTest::keyClick(pickerSlider(2), Qt::Key_Left);
    QTest::keyClick(pickerSlider(2), Qt::Key_Right);
    EXPECT_EQ(state.design.colors[0], (RgbColor{255, 255, 255}));
    EXPECT_EQ(palettePicture()->surface().image(), unmarked);
}

TEST_F(PickerTest, ColourBoxOfAnUnusedColourCoversThePalette) {
    click(option(0));
    click(rainbowBox());  // plain gradation in rainbow colours: no colour to edit
    ASSERT_FALSE(picker.isVisible());
    picker.showPicker();  // the user would see it covered
    click(colorBox(0));
    EXPECT_FALSE(picker.paletteEnabled());
    EXPECT_EQ(in<QWidget>(picker, QStringLiteral("picPaletteDark"))->geometry(), palettePicture()->geometry());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(pickerSlider(i)->isEnabled());
    const Design before = state.design;
    // QTest sends the click to the widget it is given, even if another one covers it. The point
    // (30, 30) lies in the ramp rows, which have no empty cells, so an empty cell cannot be why
    // nothing is picked.
    QTest::mouseClick(palettePicture(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    // The dark copy lies over the palette; a click on it picks nothing either.
    QTest::mouseClick(in<QWidget>(picker, QStringLiteral("picPaletteDark")), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    EXPECT_EQ(state.design, before);
}

TEST_F(PickerTest, BackgroundUsesColourTwoOnly) {
    click(option(5));
    // With this pattern, colours 0 and 1 have no effect, so choosing them locks the palette and
    // the sliders while the bold caption stays on colour 2.
    for (int k : {0, 1}) {
        click(colorBox(k));
        EXPECT_FALSE(picker.paletteEnabled()) << k;
        EXPECT_FALSE(pickerSlider(0)->isEnabled());
        EXPECT_EQ(boldLabels(), "001") << "the captions keep their weight";
    }
    click(colorBox(2));
    EXPECT_TRUE(picker.paletteEnabled());
    EXPECT_TRUE(pickerSlider(0)->isEnabled());
    EXPECT_EQ(state.working.selectedPatternColor, 2);
    // While the palette is enabled, the dark copy is parked 500 pixels down, out of sight in a
    // window 167 pixels high, or 231 with the panel open.
    EXPECT_EQ(in<QWidget>(picker, QStringLiteral("picPaletteDark"))->y(), ColorPicker::kFrame + 500);
}

TEST_F(PickerTest, ColourBarFoldsAndUnfoldsTheSliderPanel) {
    PictureBox* bar = in<PictureBox>(picker, QStringLiteral("picColor"));
    click(bar);
    // The open panel adds 64 pixels. panelSign is 1 while it is open and -1 while folded, and the
    // second click must restore both.
    EXPECT_EQ(picker.height(), 167 + 64);
    EXPECT_EQ(picker.panelSign(), 1);
    click(bar);
    EXPECT_EQ(picker.height(), 167);
    EXPECT_EQ(picker.panelSign(), -1);
}

TEST_F(PickerTest, ReopeningAfterCloseComesBackBesideTheConsoleFolded) {
    // Unfolded and moved away first, so that reopening has both a height and a position to reset.
    click(in<PictureBox>(picker, QStringLiteral("picColor")));
    picker.move(5, 5);
    click(in<QWidget>(picker, QStringLiteral("imgHide")));
    EXPECT_FALSE(picker.isVisible());
    EXPECT_FALSE(state.working.colorPickerOpen);
    click(colorBox(2));
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.pos(), QPoint(console.frameGeometry().right() + 1, console.frameGeometry().top()));
    EXPECT_EQ(picker.height(), 167);
}

TEST_F(PickerTest, RetargetedPicksGoToBordersAndTextItems) {
    // Only the working state changes here and the picker is not told, so the pick must look up its
    // target at the moment of the click.
    state.working.colorTarget = TargetTextColor;
    state.working.selectedTextItem = 5;
    clickPaletteCell(0, 1);
    EXPECT_EQ(state.design.textItems[5].color, (RgbColor{128, 128, 128}));
    EXPECT_EQ(state.design.colors[0], (RgbColor{255, 104, 192}));
    picker.pointPickerAt(TargetBorderColor, 3);
    // End runs the red slider to 255, while green and blue stay at 0.
    QTest::keyClick(pickerSlider(0), Qt::Key_End);
    EXPECT_EQ(state.design.borders[3].color, (RgbColor{255, 0, 0}));
    // A target naming nothing takes no pick.
    state.working.selectedBorder = 9;
    const Design before = state.design;
    clickPaletteCell(2, 2);
    EXPECT_EQ(state.design, before);
}

}  // namespace
}  // namespace lumivane::test
