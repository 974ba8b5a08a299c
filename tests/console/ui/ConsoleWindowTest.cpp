/*
 * Drives the real console window through clicks and keys and checks three things against each
 * other: the widgets, the shared state, and which companion windows are showing. Data runs both
 * ways. A click or key press goes from the widget into state.design, whereas a test that writes
 * state.design itself must call refreshConsole() before the widgets follow. Some refreshes also
 * write back, zeroing the slant or forcing the mid position, so tests check the design as well as
 * the sliders. The fixture is built anew for each test, so nothing carries over between them.
 */
#include "console/ConsoleRefreshCases.h"
#include "platform/AppIcon.h"
#include "ui/ProgramFixture.h"

namespace lumivane::test {
namespace {

using ConsoleTest = ProgramTest;

TEST_F(ConsoleTest, StartsOnTheDefaultDesign) {
    EXPECT_EQ(console.windowTitle(), QStringLiteral("Lumivane - Console"));
    EXPECT_TRUE(console.isVisible());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(option(i)->isChecked(), i == 4) << i;
    EXPECT_EQ(option(4)->text(), QStringLiteral("Crossing Pleats"));
    // space, 1, space, multiplication sign, space, 1 — not the designed "1 - 1"
    EXPECT_EQ(in<QLabel>(console, QStringLiteral("lblRepeat"))->text(), QStringLiteral(" 1 \u00D7 1"));
    EXPECT_FALSE(rainbowBox()->isChecked());
    EXPECT_EQ(slider("sliHump")->position(), 10);
    // The upright slider counts from its top, so rows are 7 less the position: position 6 is one
    // row, in step with the readout's second 1.
    EXPECT_EQ(slider("sliVerRep")->position(), 6);
    EXPECT_FALSE(slider("sliUpper")->isEnabled());
    // One character per colour label, '1' where it is bold; "100" marks the first of the three.
    EXPECT_EQ(boldLabels(), "100");
    EXPECT_EQ(pixel(colorBox(0), 0, 0), (RgbColor{255, 104, 192}));
    EXPECT_EQ(pixel(colorBox(2), 0, 0), (RgbColor{0, 216, 208}));
    EXPECT_TRUE(state.working.progressOnResize);
    EXPECT_EQ(state.working.minTileSize, 12);
    // The first preview is drawn: crossing pleats are not all black.
    const QImage preview = in<PictureBox>(console, QStringLiteral("picPreview"))->surface().image();
    EXPECT_NE(preview.pixelColor(preview.width() / 2, preview.height() / 2), QColor(Qt::black));
}

// Runs all the rows on one console, so whatever a row leaves behind is still there for the next;
// each input a row depends on is therefore set again before the refresh.
TEST_F(ConsoleTest, RefreshFollowsThePatternAndRainbowState) {
    for (const RefreshCase& r : kRefreshCases) {
        SCOPED_TRACE(r.name);
        // Background leaves the box as it was: start each row from its state.
        rainbowBox()->setChecked(r.rainbowMode != 0);
        state.design.pattern = r.pattern;
        state.design.rainbowMode = r.rainbowMode;
        // Slant is upper less lower, so -3 has to show as lower 3. Where the pattern takes no
        // slant, the refresh must also write 0 back into the design.
        state.design.slant = -3;
        // Seven is neither the startup 10 nor the 20 that the filled square with rainbow and the
        // background force, so a position rewritten by the refresh shows up.
        state.design.midPosition = 7;
        console.refreshConsole();

        std::string bold = "000";
        // A boldLabel outside 0 to 2 leaves "000", no label bold; 2 gives "001".
        if (r.boldLabel >= 0 && r.boldLabel < 3) bold[static_cast<std::size_t>(r.boldLabel)] = '1';
        const bool pickerShown = r.picker == PickerAction::PointAt;
        // For Leave the expected tick is the one set at the top of the loop, since the refresh may
        // not touch it; otherwise only Check expects a tick.
        const bool boxTicked =
            r.rainbowBox == RainbowBoxAction::Leave ? r.rainbowMode != 0 : r.rainbowBox == RainbowBoxAction::Check;

        for (int i = 0; i < 12; ++i) EXPECT_EQ(option(i)->isChecked(), i == r.pattern);
        EXPECT_EQ(slider("sliUpper")->isEnabled(), r.slantEnabled);
        EXPECT_EQ(slider("sliLower")->position(), r.slantEnabled ? 3 : 0);
        EXPECT_EQ(state.design.slant, r.slantEnabled ? -3 : 0);
        EXPECT_EQ(slider("sliHump")->isEnabled(), r.humpEnabled);
        EXPECT_EQ(slider("sliHump")->position(), r.humpPosition);
        EXPECT_EQ(state.design.midPosition, r.humpPosition);
        EXPECT_EQ(boldLabels(), bold);
        EXPECT_EQ(picker.isVisible(), pickerShown);
        EXPECT_EQ(state.working.colorPickerOpen, pickerShown);
        // The selected colour is compared only when the row points the picker at one; in other
        // rows it may still be an earlier row's.
        if (pickerShown) {
            EXPECT_EQ(state.working.selectedPatternColor, r.pickerColor);
        }
        EXPECT_EQ(rainbowBox()->isChecked(), boxTicked);
    }
}

TEST_F(ConsoleTest, TheWindowsWearTheProgramsIcon) {
    EXPECT_FALSE(console.windowIcon().isNull());
    EXPECT_FALSE(picker.windowIcon().isNull());
    // QImage comparison fails on differing formats, so the drawn icon is converted to the one the
    // pixmap yields.
    EXPECT_EQ(console.windowIcon().pixmap(32).toImage(), appIconImage(32).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // The icon comes after the console's first paint: the window system's
    // windows, made at the first showing, wear it all the same, and so does
    // one shown later.
    windows.openRainbowWindow();
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (QWidget* window : {static_cast<QWidget*>(&console), static_cast<QWidget*>(&picker),
                            static_cast<QWidget*>(&rainbow)}) {
        // A widget has no window handle until its native window exists. The lambda below
        // dereferences the handle, so the test must stop here when it is null.
        ASSERT_NE(window->windowHandle(), nullptr) << window->objectName().toStdString();
        // Waits for up to five seconds but returns as soon as the icon arrives.
        EXPECT_TRUE(QTest::qWaitFor([window] { return !window->windowHandle()->icon().isNull(); }, 5000))
            << window->objectName().toStdString();
        EXPECT_EQ(window->windowHandle()->icon().pixmap(16).toImage(),
                  appIconImage(16).convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << window->objectName().toStdString();
    }
}

TEST_F(ConsoleTest, SlidersShowTheirTickMarks) {
    const struct {
        const char* name;
        // Measured in slider positions: 2 puts a mark at every second place.
        int interval;
    } sliders[] = {{"sliHump", 2}, {"sliHorRep", 1}, {"sliVerRep", 1}, {"sliUpper", 1}, {"sliLower", 1}};
    for (const auto& s : sliders) {
        EXPECT_EQ(slider(s.name)->tickPosition(), QSlider::TicksBelow) << s.name;
        EXPECT_EQ(slider(s.name)->tickInterval(), s.interval) << s.name;
    }
}

// Covers both halves of the slant rule: two sliders combine into one signed number, and choosing a
// pattern without slant discards it for good.
TEST_F(ConsoleTest, SlantIsUpperLessLowerAndOtherPatternsZeroIt) {
    click(option(0));
    ASSERT_EQ(state.design.pattern, 0);
    Slider* upper = slider("sliUpper");
    Slider* lower = slider("sliLower");
    ASSERT_TRUE(upper->isEnabled());
    QTest::keyClick(upper, Qt::Key_Right);
    QTest::keyClick(upper, Qt::Key_Right);
    // End takes the lower slider to 10 and three steps left bring it to 7; with the upper at 2 the
    // slant is 2 - 7 = -5.
    QTest::keyClick(lower, Qt::Key_End);
    for (int i = 0; i < 3; ++i) QTest::keyClick(lower, Qt::Key_Left);
    EXPECT_EQ(upper->position(), 2);
    EXPECT_EQ(lower->position(), 7);
    EXPECT_EQ(state.design.slant, -5);

    click(option(2));
    EXPECT_EQ(state.design.slant, 0);
    EXPECT_FALSE(upper->isEnabled());
    // Going back to the slanted pattern does not bring -5 back: the design held 0 by then, so both
    // sliders return to 0.
    click(option(0));
    EXPECT_EQ(upper->position(), 0);
    EXPECT_EQ(lower->position(), 0);
    // Only one option stays selected across both containers.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(option(i)->isChecked(), i == 0) << i;
}

// The two sliders run in opposite senses: columns equal the slider's position, rows are 7 less it.
// Home therefore gives 7 - 1 = 6 rows and End gives 7 - 6 = 1.
TEST_F(ConsoleTest, RepetitionSlidersSetTilesAndReadout) {
    QLabel* readout = in<QLabel>(console, QStringLiteral("lblRepeat"));
    QTest::keyClick(slider("sliVerRep"), Qt::Key_Home);  // the top of the upright slider
    EXPECT_EQ(slider("sliVerRep")->position(), 1);
    EXPECT_EQ(state.design.repeatY, 6);
    QTest::keyClick(slider("sliHorRep"), Qt::Key_End);
    EXPECT_EQ(state.design.repeatX, 10);
    EXPECT_EQ(readout->text(), QStringLiteral(" 10 \u00D7 6"));
    QTest::keyClick(slider("sliVerRep"), Qt::Key_End);
    EXPECT_EQ(state.design.repeatY, 1);
    // Up moves the thumb toward the top, adding a row.
    QTest::keyClick(slider("sliVerRep"), Qt::Key_Up);
    // One step up goes from position 6 to 5, hence 7 - 5 = 2 rows.
    EXPECT_EQ(state.design.repeatY, 2);
}

TEST_F(ConsoleTest, MidSliderWritesTheMidPositionButMovesNothingElse) {
    // Held by value: QImage shares its pixels until one side is written to, so later drawing on
    // the surface leaves this copy as it was.
    const QImage before = in<PictureBox>(console, QStringLiteral("picPreview"))->surface().image();
    QTest::keyClick(slider("sliHump"), Qt::Key_PageUp);
    // A page step is two positions, from the startup 10 to 12.
    EXPECT_EQ(state.design.midPosition, 12);
    click(option(1));
    // The preview waits for a click on it.
    EXPECT_EQ(in<PictureBox>(console, QStringLiteral("picPreview"))->surface().image(), before);
    click(in<PictureBox>(console, QStringLiteral("picPreview")));
    EXPECT_NE(in<PictureBox>(console, QStringLiteral("picPreview"))->surface().image(), before);
}

// Ticking the box with this pattern takes colour choice away altogether: the picker closes, no
// label is bold, and the mid slider is locked at 20.
TEST_F(ConsoleTest, RainbowBoxWithFilledSquareForcesTheMidPosition) {
    click(option(3));
    click(rainbowBox());
    EXPECT_EQ(state.design.rainbowMode, 1);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_FALSE(state.working.colorPickerOpen);
    EXPECT_EQ(boldLabels(), "000");
    EXPECT_FALSE(slider("sliHump")->isEnabled());
    EXPECT_EQ(slider("sliHump")->position(), 20);
    EXPECT_EQ(state.design.midPosition, 20);

    click(rainbowBox());
    EXPECT_EQ(state.design.rainbowMode, 0);
    EXPECT_TRUE(picker.isVisible());
    // With rainbow off the picker returns, pointed at the first colour, and the first label is
    // bold again to match.
    EXPECT_EQ(state.working.selectedPatternColor, 0);
    EXPECT_EQ(boldLabels(), "100");
    EXPECT_TRUE(slider("sliHump")->isEnabled());
    // Unlocking the slider does not restore the 10 it held before; the forced 20 was written to
    // the design and stays.
    EXPECT_EQ(slider("sliHump")->position(), 20);
}

TEST_F(ConsoleTest, BackgroundForcesMidAndPointsThePickerAtColourTwo) {
    click(option(5));
    EXPECT_FALSE(slider("sliHump")->isEnabled());
    // The forced position reaches the design too, not just the slider, so it is what gets drawn
    // and saved.
    EXPECT_EQ(state.design.midPosition, 20);
    EXPECT_EQ(state.working.selectedPatternColor, 2);
    EXPECT_EQ(boldLabels(), "001");
    EXPECT_FALSE(rainbowBox()->isChecked());
}

TEST_F(ConsoleTest, RightPressOpensRainbowOptionsOnlyWhileRainbowIsOn) {
    QWidget* box = rainbowBox();
    // Rainbow is still off here, so the press must leave both the window and its open flag alone.
    rightClickRainbowBox();
    EXPECT_FALSE(rainbow.isVisible());
    EXPECT_FALSE(state.working.rainbowWindowOpen);

    click(box);
    rightClickRainbowBox();
    EXPECT_TRUE(rainbow.isVisible());
    EXPECT_TRUE(state.working.rainbowWindowOpen);
    EXPECT_TRUE(rainbowBox()->isChecked()) << "a right press must not toggle the box";
    // Its top-left sits just under the check box, at the colour frame's left.
    EXPECT_EQ(rainbow.x(), console.mapToGlobal(in<QWidget>(console, QStringLiteral("Frame1"))->pos()).x());
    // QRect's bottom is the last row inside the rectangle, so one more pixel is the first row
    // below the box.
    EXPECT_EQ(rainbow.y(), console.mapToGlobal(rainbowBox()->geometry().bottomLeft()).y() + 1);

    // Clearing the box closes the window.
    click(box);
    EXPECT_FALSE(rainbow.isVisible());
    EXPECT_FALSE(state.working.rainbowWindowOpen);
}

// The open flags, not the windows' visibility, decide what comes back: minimising hides the
// windows but leaves the flags set, and restoring shows those whose flag is set.
TEST_F(ConsoleTest, MinimiseAndRestoreBringBackTheFlaggedWindows) {
    click(rainbowBox());
    click(option(1));  // rainbow on, yet the picker stays for colour 2
    rightClickRainbowBox();
    ASSERT_TRUE(rainbow.isVisible());
    ASSERT_TRUE(picker.isVisible());

    console.showMinimized();
    EXPECT_FALSE(rainbow.isVisible());
    EXPECT_FALSE(picker.isVisible());
    EXPECT_TRUE(state.working.rainbowWindowOpen);
    EXPECT_TRUE(state.working.colorPickerOpen);
    console.showNormal();
    EXPECT_TRUE(rainbow.isVisible());
    EXPECT_TRUE(picker.isVisible());

    // A window the user closed stays closed.
    click(in<QWidget>(picker, QStringLiteral("imgHide")));
    // Hiding the picker by its own button clears the flag, which is why the next restore passes it
    // over while the rainbow window returns.
    EXPECT_FALSE(state.working.colorPickerOpen);
    console.showMinimized();
    console.showNormal();
    EXPECT_FALSE(picker.isVisible());
    EXPECT_TRUE(rainbow.isVisible());
}

TEST_F(ConsoleTest, ClosingEndsTheProgramAndTakesTheOtherWindows) {
    click(rainbowBox());
    rightClickRainbowBox();
    ASSERT_TRUE(rainbow.isVisible());
    console.close();
    // Exactly one request, even though another window was open and had to go as well.
    EXPECT_EQ(endRequests, 1);
    EXPECT_FALSE(rainbow.isVisible());
}

// A design file may hold values beyond the sliders: they show at their ends,
// the design keeps its values, and the next user move writes a valid one.
TEST_F(ConsoleTest, OutOfRangeDesignValuesShowAtTheSliderEnds) {
    // This pattern takes a slant; with one that does not, the refresh would zero -300 before it
    // could be shown.
    state.design.pattern = 0;
    state.design.repeatX = 40;
    state.design.repeatY = -3;
    state.design.slant = -300;
    state.design.midPosition = 99;
    console.refreshConsole();
    EXPECT_EQ(slider("sliHorRep")->position(), 10);
    // Three rows below zero would put the slider at 7 + 3 = 10, past its end, so it stops at 6.
    EXPECT_EQ(slider("sliVerRep")->position(), 6);
    EXPECT_EQ(slider("sliLower")->position(), 10);
    EXPECT_EQ(slider("sliHump")->position(), 20);
    // Moving the sliders during a refresh must not count as a user's move, or the capped 10 would
    // overwrite the 40 here.
    EXPECT_EQ(state.design.repeatX, 40);
    EXPECT_EQ(state.design.repeatY, -3);
    EXPECT_EQ(state.design.slant, -300);
    EXPECT_EQ(state.design.midPosition, 99);
    EXPECT_EQ(in<QLabel>(console, QStringLiteral("lblRepeat"))->text(), QStringLiteral(" 40 \u00D7 -3"));

    QTest::keyClick(slider("sliHorRep"), Qt::Key_Left);
    // The move starts from the shown 10, not the stored 40, so one step left writes 9.
    EXPECT_EQ(state.design.repeatX, 9);
    // No option stands for 42, so the tick left by pattern 0 has to be cleared rather than kept.
    state.design.pattern = 42;
    console.refreshConsole();
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(option(i)->isChecked());
}

}  // namespace
}  // namespace lumivane::test
