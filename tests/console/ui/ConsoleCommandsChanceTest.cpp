// Ctrl+R in the console: a design by chance becomes the design, shown as an
// opened design is, and Undo takes it back in one step.
#include "design/DesignCodec.h"
#include "history/ui/UndoRedo.h"
#include "model/ClampDesign.h"
#include "model/PatternKind.h"
#include "picture/ui/PictureWindow.h"
#include "ui/ProgramFixture.h"

namespace lumivane::test {
namespace {

class ConsoleChanceKeyTest : public ProgramTest {
protected:
    ConsoleChanceKeyTest() {
        // A design of the user's own first: a text and a border that a design
        // by chance leaves out, and the picture window shown.
        state.design.textItems[0] = {.text = "Tide", .fontName = "Arial", .fontSize = 14, .color = {255, 255, 0},
                                     .bold = 1, .italic = 0, .underline = 0, .strikethrough = 0, .x = 12, .y = 8};
        state.design.borders[1] = {4, {10, 20, 30}};
        windows.applyTextItems();
        click(in<QWidget>(console, QStringLiteral("imgButton(4)")));
        QCoreApplication::processEvents();
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        console.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
        QTest::keyClick(&console, key, modifiers);
        QCoreApplication::processEvents();
    }
    void chanceKey() { press(Qt::Key_R, Qt::ControlModifier); }
    void undoKey() { press(Qt::Key_Z, Qt::ControlModifier); }
    void redoKey() { press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    QImage picture() { return windows.pictureWindow().picture(); }
};

// A design the design file keeps as it is and the validity rule leaves alone.
void expectValid(const Design& d) {
    const auto encoded = encodeDesign(d);
    ASSERT_TRUE(encoded);
    AppState read;
    ASSERT_TRUE(decodeDesign(encoded->bytes, read));
    EXPECT_TRUE(read.design == d);
    Design clamped = d;
    clampDesign(clamped);
    EXPECT_TRUE(clamped == d);
    EXPECT_GE(d.pattern, 0);
    EXPECT_LT(d.pattern, patternKindCount);
}

TEST_F(ConsoleChanceKeyTest, CtrlRMakesADesignByChanceAndUndoBringsTheFormerBack) {
    const Design before = state.design;
    const QImage beforePicture = picture();
    const PicturePlaceTwips place = windows.pictureWindow().placeInTwips();
    const std::size_t stepsBefore = windows.undoRedo().history().changesToUndo();

    chanceKey();
    const Design chance = state.design;
    EXPECT_FALSE(chance == before);
    expectValid(chance);
    for (const TextItem& item : chance.textItems) EXPECT_TRUE(item.text.empty());
    for (const BorderSide& border : chance.borders) EXPECT_EQ(border.width, 0);
    // The windows show it, as an opened design: the console's pattern option,
    // the picture rebuilt where the window stands.
    EXPECT_TRUE(option(chance.pattern)->isChecked());
    EXPECT_EQ(windows.pictureWindow().placeInTwips(), place);
    EXPECT_EQ(chance.pictureWidth, place.width);
    EXPECT_FALSE(picture() == beforePicture);
    EXPECT_EQ(windows.undoRedo().history().changesToUndo(), stepsBefore + 1);

    undoKey();
    EXPECT_TRUE(state.design == before);
    EXPECT_TRUE(option(before.pattern)->isChecked());
    EXPECT_EQ(windows.undoRedo().history().changesToUndo(), stepsBefore);
    redoKey();
    EXPECT_TRUE(state.design == chance);
}

TEST_F(ConsoleChanceKeyTest, EachPressIsAStepOfItsOwn) {
    const Design before = state.design;
    chanceKey();
    const Design first = state.design;
    chanceKey();
    const Design second = state.design;
    EXPECT_FALSE(second == first);
    expectValid(second);
    undoKey();
    EXPECT_TRUE(state.design == first);
    undoKey();
    EXPECT_TRUE(state.design == before);

    // The command closes its own step, however it is reached, with no key
    // event around it to close it.
    windows.makeChanceDesign();
    const Design third = state.design;
    windows.makeChanceDesign();
    EXPECT_FALSE(state.design == third);
    windows.undoRedo().undo();
    EXPECT_TRUE(state.design == third);
}

}  // namespace
}  // namespace lumivane::test
