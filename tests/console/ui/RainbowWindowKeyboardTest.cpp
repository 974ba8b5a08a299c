// The rainbow options from the keyboard: Tab through the chosen option and
// the swatches, Space on a swatch chooses its palette, Escape closes the window.
#include <QApplication>

#include "ui/ProgramFixture.h"

namespace lumivane::test {
namespace {

using RainbowKeyboardTest = ProgramTest;

TEST_F(RainbowKeyboardTest, SwatchesAreChosenByKeysAndEscapeClosesTheWindow) {
    click(rainbowBox());
    rightClickRainbowBox();
    ASSERT_TRUE(rainbow.isVisible());
    rainbow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rainbow));
    auto* natural = in<QWidget>(rainbow, QStringLiteral("optPallette(0)"));
    natural->setFocus(Qt::TabFocusReason);
    std::vector<QString> walk;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk.push_back(QApplication::focusWidget()->objectName());
    }
    // The checked option is its group's one stop, as with every exclusive
    // group; the arrows go between the two.
    EXPECT_EQ(walk, (std::vector<QString>{"picColor(0)", "picColor(1)", "chkInverse", "optPallette(0)", "picColor(0)"}));

    auto* naturalSwatch = in<PictureBox>(rainbow, QStringLiteral("picColor(0)"));
    auto* vividSwatch = in<PictureBox>(rainbow, QStringLiteral("picColor(1)"));
    EXPECT_EQ(naturalSwatch->accessibleName(), QStringLiteral("Natural rainbow"));
    EXPECT_EQ(vividSwatch->accessibleName(), QStringLiteral("Vivid rainbow"));
    QTest::keyClick(naturalSwatch, Qt::Key_Space);
    EXPECT_EQ(state.working.rainbowPalette, 0);
    EXPECT_EQ(state.design.rainbowMode, 3);
    QTest::keyClick(vividSwatch, Qt::Key_Return);
    EXPECT_EQ(state.working.rainbowPalette, 1);
    EXPECT_EQ(state.design.rainbowMode, 1);

    QTest::keyClick(vividSwatch, Qt::Key_Escape);
    EXPECT_FALSE(rainbow.isVisible());
    EXPECT_FALSE(state.working.rainbowWindowOpen);
}

}  // namespace
}  // namespace lumivane::test
