// Undo and Redo on the real windows: each kind of change the user makes is
// one change, and going back and forth brings back the design and what
// every window shows of it.
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextEdit>
#include <array>
#include <fstream>
#include <functional>
#include <vector>

#include "design/DesignCodec.h"
#include "history/ui/UndoRedo.h"
#include "picture/ui/BorderDialog.h"
#include "picture/ui/PictureWindow.h"
#include "picture/ui/TextLabel.h"
#include "support/TempFolder.h"
#include "text/ui/TextDialog.h"
#include "ui/ProgramFixture.h"

namespace lumivane::test {
namespace {

// What the user sees of the design: the values, the preview, the console's
// controls, the picture window's picture and its labels.
struct Shown {
    Design design;
    QImage preview;
    std::vector<int> sliders;
    std::vector<bool> patterns;
    bool rainbow = false;
    QString repetition;
    std::array<QColor, 3> colorBoxes;
    QSize pictureSize;
    QImage picture;
    std::vector<QPoint> labels;
};

void expectSame(const Shown& got, const Shown& want, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_TRUE(got.design == want.design);
    EXPECT_TRUE(got.preview == want.preview);
    EXPECT_EQ(got.sliders, want.sliders);
    EXPECT_EQ(got.patterns, want.patterns);
    EXPECT_EQ(got.rainbow, want.rainbow);
    EXPECT_EQ(got.repetition, want.repetition);
    EXPECT_EQ(got.colorBoxes, want.colorBoxes);
    EXPECT_EQ(got.pictureSize, want.pictureSize);
    EXPECT_TRUE(got.picture == want.picture);
    EXPECT_EQ(got.labels, want.labels);
}

// Where a slider's thumb stands, for a press that grips it.
QPoint thumbCentre(QSlider* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.upsideDown = slider->orientation() == Qt::Horizontal ? slider->invertedAppearance()
                                                                 : !slider->invertedAppearance();
    option.tickPosition = slider->tickPosition();
    option.subControls = QStyle::SC_All;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

class UndoRedoTest : public ProgramTest {
protected:
    UndoRedoTest() {
        commands().messageShown = [this](const QString& m) { messages.push_back(m.toStdString()); };
        // The picture window is shown, with a text on it, before any change.
        state.design.textItems[0] = {.text = "Tide", .fontName = "Arial", .fontSize = 14, .color = {255, 255, 0},
                                     .bold = 1, .italic = 0, .underline = 0, .strikethrough = 0, .x = 12, .y = 8};
        windows.applyTextItems();
        click(toolbarButton(4));
        settle();
    }

    QWidget* toolbarButton(int index) { return in<QWidget>(console, QStringLiteral("imgButton(%1)").arg(index)); }
    PictureWindow& picture() { return windows.pictureWindow(); }
    UndoRedo& undoRedo() { return windows.undoRedo(); }
    // The gesture's end runs once the event loop turns.
    static void settle() { QCoreApplication::processEvents(); }
    // The preview drawn and the picture built from the design as it stands,
    // which a change in the console leaves to the user's click: no change.
    void showEverything() {
        click(in<QWidget>(console, QStringLiteral("picPreview")));
        click(toolbarButton(4));
        settle();
    }

    Shown shown() {
        Shown s;
        s.design = state.design;
        s.preview = in<PictureBox>(console, QStringLiteral("picPreview"))->surface().image();
        for (const char* name : {"sliHump", "sliHorRep", "sliVerRep", "sliUpper", "sliLower"})
            s.sliders.push_back(slider(name)->value());
        for (int i = 0; i < patternKindCount; ++i) s.patterns.push_back(option(i)->isChecked());
        s.rainbow = rainbowBox()->isChecked();
        s.repetition = in<QLabel>(console, QStringLiteral("lblRepeat"))->text();
        for (int k = 0; k < 3; ++k) s.colorBoxes[static_cast<std::size_t>(k)] = colorBox(k)->surface().image().pixelColor(0, 0);
        s.pictureSize = picture().pictureSize();
        s.picture = picture().picture();
        for (int i = 0; i < textItemCount; ++i)
            s.labels.push_back(in<QWidget>(picture(), QStringLiteral("lblText(%1)").arg(i))->pos());
        return s;
    }

    // A key as the user presses it in `window`, which is made the active one.
    static void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, key, modifiers);
        settle();
    }
    void undoKey() { press(console, Qt::Key_Z, Qt::ControlModifier); }
    void redoKey() { press(console, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

    void dragThumb(Slider* s, std::initializer_list<int> moves) {
        QPoint at = thumbCentre(s);
        QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, at);
        for (const int dx : moves) {
            at += QPoint(dx, 0);
            QTest::mouseMove(s, at);
        }
        QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, at);
        settle();
    }

    std::string writeDesign(const Design& design) {
        const std::string file = temp.path("opened.lmv");
        std::ofstream(file, std::ios::binary) << encodeDesign(design)->bytes;
        return file;
    }

    test::TempFolder temp{"lumivane-undo-redo"};
    std::vector<std::string> messages;
};

struct Change {
    const char* name;
    std::function<void()> prepare;  // windows opened first; no change
    std::function<void()> make;     // the user's one change
};

}  // namespace

// Each kind of change: Ctrl+Z brings back the design and everything the
// windows showed before it, Ctrl+Shift+Z and Ctrl+Y what they showed after.
TEST_F(UndoRedoTest, EachKindOfChangeIsOneStepThatUndoAndRedoTakeBothWays) {
    const auto none = [] {};
    const Change changes[] = {
        {"a pattern", none, [this] { click(option(7)); }},
        {"a slider dragged across several ticks", none,
         [this] {
             const int from = state.design.midPosition;
             dragThumb(slider("sliHump"), {-9, -9, -9, -9});
             EXPECT_LE(state.design.midPosition, from - 2);
         }},
        {"a slider's key", none,
         [this] {
             slider("sliHorRep")->setFocus();
             QTest::keyClick(slider("sliHorRep"), Qt::Key_Right);
         }},
        {"a colour picked", none, [this] { clickPaletteCell(5, 3); }},
        {"the rainbow box", none, [this] { click(rainbowBox()); }},
        {"a rainbow option",
         [this] {
             if (!rainbowBox()->isChecked()) click(rainbowBox());
             rightClickRainbowBox();
         },
         [this] { click(in<QCheckBox>(rainbow, QStringLiteral("chkInverse"))); }},
        {"Rotate", none, [this] { click(toolbarButton(5)); }},
        {"the text dialog applied", [this] { click(toolbarButton(7)); },
         [this] {
             auto* box = in<QPlainTextEdit>(windows.textDialog(), QStringLiteral("txtText(0)"));
             box->setFocus();
             QTest::keyClicks(box, " rises");
             click(in<QWidget>(windows.textDialog(), QStringLiteral("cmdOK")));
         }},
        {"the border dialog applied", [this] { click(toolbarButton(6)); },
         [this] {
             auto* box = in<QTextEdit>(*windows.borderDialog(), QStringLiteral("txtBorder(2)"));
             box->setFocus();
             box->selectAll();
             QTest::keyClicks(box, "9");
             click(in<QWidget>(*windows.borderDialog(), QStringLiteral("cmdOK")));
         }},
        {"a label moved", none,
         [this] {
             QWidget* label = in<QWidget>(picture(), QStringLiteral("lblText(0)"));
             QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
             QTest::mouseMove(label, QPoint(7, 6));
             QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(7, 6));
         }},
        {"a design opened", none,
         [this] {
             Design other;
             other.pattern = 9;
             other.colors[0] = {10, 200, 30};
             other.pictureWidth = 6000;
             other.pictureHeight = 3000;
             other.textItems[3].text = "Opened";
             const std::string file = writeDesign(other);
             commands().fileChooser = [file](const FileDialogRequest&) {
                 return std::optional<ChosenFile>(ChosenFile{file, "opened.lmv"});
             };
             click(toolbarButton(1));
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.prepare();
        showEverything();
        undoRedo().settle();
        const std::size_t changesBefore = undoRedo().history().changesToUndo();
        const Shown before = shown();

        change.make();
        showEverything();
        const Shown after = shown();
        ASSERT_FALSE(after.design == before.design);
        // Undo records the change first: exactly one was made.
        undoKey();
        EXPECT_EQ(undoRedo().history().changesToUndo(), changesBefore);
        expectSame(shown(), before, "undone");

        redoKey();
        expectSame(shown(), after, "redone");
        undoKey();
        press(console, Qt::Key_Y, Qt::ControlModifier);
        expectSame(shown(), after, "redone by Ctrl+Y");
        EXPECT_TRUE(messages.empty());
    }
}

// The keys work in each of the program's windows beside the console.
TEST_F(UndoRedoTest, TheKeysWorkInEveryWindow) {
    const auto tryKeysIn = [this](QWidget& window) {
        SCOPED_TRACE(window.objectName().toStdString());
        ASSERT_TRUE(window.isVisible());
        const Design start = state.design;
        click(option(start.pattern == 9 ? 8 : 9));
        settle();
        const Design changed = state.design;
        press(window, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(state.design == start);
        press(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(state.design == changed);
    };
    tryKeysIn(console);
    tryKeysIn(picture());
    tryKeysIn(picker);
    click(toolbarButton(6));
    // Off its width boxes, whose keys are their own.
    in<QWidget>(*windows.borderDialog(), QStringLiteral("cmdOK"))->setFocus();
    tryKeysIn(*windows.borderDialog());
    click(rainbowBox());
    rightClickRainbowBox();
    tryKeysIn(rainbow);
}

// In a text box the box's own undo works and the design's history is left
// as it was; the typing becomes one change once applied.
TEST_F(UndoRedoTest, InsideATextFieldTheFieldsOwnUndoWorks) {
    click(toolbarButton(7));
    settle();
    undoRedo().settle();
    const std::size_t changesBefore = undoRedo().history().changesToUndo();
    auto* box = in<QPlainTextEdit>(windows.textDialog(), QStringLiteral("txtText(0)"));
    windows.textDialog().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.textDialog()));
    box->setFocus();
    const QString original = box->toPlainText();
    QTest::keyClicks(box, "abc");
    const QString typed = box->toPlainText();
    ASSERT_NE(typed, original);

    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(box->toPlainText(), original);
    EXPECT_EQ(state.design.textItems[0].text, original.toStdString());
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    settle();
    EXPECT_EQ(box->toPlainText(), typed);
    EXPECT_EQ(undoRedo().history().changesToUndo(), changesBefore);

    click(in<QWidget>(windows.textDialog(), QStringLiteral("cmdOK")));
    settle();
    EXPECT_EQ(undoRedo().history().changesToUndo(), changesBefore + 1);
}

// 201 changes keep the newest 200; a change after an undo drops the redo.
TEST_F(UndoRedoTest, TheHistoryKeepsTwoHundredStepsAndANewChangeDropsTheRedo) {
    const Design start = state.design;
    for (int n = 0; n < 201; ++n) {
        click(option(n % 2 == 0 ? 0 : 1));
        settle();
    }
    ASSERT_EQ(undoRedo().history().changesToUndo(), 200u);
    for (int n = 0; n < 200; ++n) undoRedo().undo();
    // The first change stays: the design after it is as far back as Undo goes.
    EXPECT_EQ(state.design.pattern, 0);
    EXPECT_FALSE(state.design == start);
    undoKey();
    EXPECT_EQ(state.design.pattern, 0);

    redoKey();
    EXPECT_EQ(state.design.pattern, 1);
    click(option(5));
    settle();
    redoKey();
    EXPECT_EQ(state.design.pattern, 5);
    EXPECT_EQ(undoRedo().history().changesToRedo(), 0u);
    undoKey();
    EXPECT_EQ(state.design.pattern, 1);
}

}  // namespace lumivane::test
