// The console worked from the keyboard alone: Tab in reading order, the
// colour boxes, the drawer key and Tab onto a hidden option, the menu key on
// the rainbow box, and the names a screen reader hears following the design.
#include <QAccessible>
#include <QApplication>
#include <filesystem>

#include "color/ColorWords.h"
#include "console/ControlNames.h"
#include "console/ui/PatternDrawer.h"
#include "ui/ProgramFixture.h"

namespace lumivane::test {
namespace {

class ConsoleKeyboardTest : public ProgramTest {
protected:
    void SetUp() override {
        console.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
    }
    static QString focused() {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    // The object names Tab reaches from the first toolbar button, `count` presses on.
    std::vector<QString> tabWalk(int count, Qt::Key key = Qt::Key_Tab) {
        std::vector<QString> walk;
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            walk.push_back(focused());
        }
        return walk;
    }
};

TEST_F(ConsoleKeyboardTest, TabGoesThroughTheConsoleInReadingOrderAndRound) {
    in<QWidget>(console, QStringLiteral("imgButton(0)"))->setFocus(Qt::TabFocusReason);
    std::vector<QString> expected;
    for (int i = 1; i < 10; ++i) expected.push_back(QStringLiteral("imgButton(%1)").arg(i));
    // The start-up pattern uses no slant: its sliders are passed over.
    for (const char* name : {"sliHump", "sliHorRep", "sliVerRep", "chkRainbow", "picPreview", "imgShut", "imgOpen"})
        expected.push_back(QString::fromLatin1(name));
    for (int i = 0; i < 12; ++i) expected.push_back(QStringLiteral("optPattern(%1)").arg(i));
    for (int k = 0; k < 3; ++k) expected.push_back(QStringLiteral("picColor(%1)").arg(k));
    expected.push_back(QStringLiteral("imgButton(0)"));
    EXPECT_EQ(tabWalk(static_cast<int>(expected.size())), expected);

    // Shift+Tab goes back the same way.
    const std::vector<QString> back = tabWalk(3, Qt::Key_Backtab);
    EXPECT_EQ(back, (std::vector<QString>{"picColor(2)", "picColor(1)", "picColor(0)"}));
}

TEST_F(ConsoleKeyboardTest, SpaceOnAColourBoxPointsThePickerAtItAndItsNameFollowsTheColour) {
    PictureBox* box = colorBox(1);
    EXPECT_EQ(box->accessibleName().toStdString(), colorBoxName(1, state.design.colors[1]));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(state.working.selectedPatternColor, 1);
    EXPECT_EQ(boldLabels(), "010");
    EXPECT_TRUE(picker.isVisible());

    // A colour from the palette by its keys: the box's name says the new one.
    PictureBox* cells = palettePicture();
    QTest::keyClick(cells, Qt::Key_Down);
    QTest::keyClick(cells, Qt::Key_Return);
    const RgbColor picked = state.design.colors[1];
    EXPECT_EQ(box->accessibleName().toStdString(), colorBoxName(1, picked));
    EXPECT_EQ(cells->accessibleName().toStdString(), "Palette: " + colorWords(picked));
}

TEST_F(ConsoleKeyboardTest, TheDrawerKeyOpensAndShutsTheDrawerAndTabOpensItForAHiddenOption) {
    PatternDrawer& drawer = console.drawer();
    ASSERT_TRUE(drawer.isShut());
    QTest::keyClick(&console, Qt::Key_D, Qt::ControlModifier);
    EXPECT_FALSE(drawer.isShut());
    QTest::keyClick(&console, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(drawer.isShut());

    // Tab from the last option on the drawer to the first behind it opens it;
    // Shift+Tab back shuts it again.
    option(5)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(option(5), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), option(6));
    EXPECT_FALSE(drawer.isShut());
    QTest::keyClick(option(6), Qt::Key_Backtab);
    EXPECT_TRUE(drawer.isShut());
    // Space on an option behind chooses it, as a click does.
    option(7)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(option(7), Qt::Key_Space);
    EXPECT_EQ(state.design.pattern, 7);
}

TEST_F(ConsoleKeyboardTest, TheMenuKeyOnTheRainbowBoxOpensTheRainbowOptions) {
    QCheckBox* box = rainbowBox();
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
    ASSERT_TRUE(box->isChecked());
    ASSERT_FALSE(rainbow.isVisible());
    QTest::keyClick(box, Qt::Key_Menu);
    EXPECT_TRUE(rainbow.isVisible());
    EXPECT_TRUE(box->isChecked()) << "the key is no click on the box";
    QTest::keyClick(&rainbow, Qt::Key_Escape);
    EXPECT_FALSE(rainbow.isVisible());
    EXPECT_FALSE(state.working.rainbowWindowOpen);
    QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(rainbow.isVisible());
}

TEST_F(ConsoleKeyboardTest, ThePreviewIsNamedByThePatternItShows) {
    PictureBox* preview = in<PictureBox>(console, QStringLiteral("picPreview"));
    EXPECT_EQ(preview->accessibleName().toStdString(), previewName(state.design.pattern));
    click(option(9));
    preview->setFocus(Qt::TabFocusReason);
    QTest::keyClick(preview, Qt::Key_Return);
    EXPECT_EQ(preview->accessibleName(), QStringLiteral("Preview: Wave"));
}

// What a screen reader reads of a control now (the events that tell it to
// read again are Qt's, sent as the names and values change; under the
// offscreen platform Qt sends none, and the AT-SPI test reads them there).
QString spokenName(QWidget* control) { return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name); }
double spokenValue(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->valueInterface()->currentValue().toDouble();
}

TEST_F(ConsoleKeyboardTest, AfterUndoAndAnOpenedDesignTheControlsSpeakWhatTheyShowNow) {
    PictureBox* box = colorBox(1);
    const QString before = spokenName(box);
    QTest::keyClick(box, Qt::Key_Space);
    QTest::keyClick(palettePicture(), Qt::Key_Down);
    QTest::keyClick(palettePicture(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_NE(spokenName(box), before);
    Slider* across = slider("sliHorRep");
    QTest::keyClick(across, Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(spokenValue(across), 2);

    // Undo twice: the slider's value, then the colour.
    console.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
    QTest::keyClick(&console, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(spokenValue(across), 1);
    QTest::keyClick(&console, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(spokenName(box), before);

    // An opened design renames the boxes and the preview.
    windows.openDesignFile(
        (std::filesystem::path(__FILE__).parent_path() / "../../design/data/sampler.lmv").lexically_normal().string());
    QCoreApplication::processEvents();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(spokenName(colorBox(k)).toStdString(), colorBoxName(k, state.design.colors[static_cast<std::size_t>(k)]));
    EXPECT_EQ(spokenName(in<PictureBox>(console, QStringLiteral("picPreview"))).toStdString(),
              previewName(state.design.pattern));
}

}  // namespace
}  // namespace lumivane::test
