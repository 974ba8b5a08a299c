// The border dialog: its place, the width boxes and their number rule, the
// colour buttons, OK, and the ways it closes.
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "picture/ui/BorderDialog.h"
#include "picture/ui/BorderDialogHost.h"
#include "model/Defaults.h"

namespace lumivane {
namespace {

// Stands in for the dialog's host and records each request instead of acting on it, so a test can
// check which calls came, in what order and with what values.
class RecordingHost : public BorderDialogHost {
public:
    void pointPickerAt(int target, int index) override { pointedAt.emplace_back(target, index); }
    // Copies the widths at the moment of the call, which shows whether the design was already up
    // to date when drawing was asked for.
    void drawBorders() override { widthsDrawn.push_back(widths()); }
    void showBorderHelp(QWidget* owner) override { helpOwners.push_back(owner); }
    // A console at (300, 200) pixels, 423 × 260 with a 24-pixel frame.
    ConsoleGeometry consoleGeometry() const override {
        // The first rectangle is the whole window and the second its inside: 260 − 236 gives the
        // 24-pixel frame height, and 24 − 4 the 20 pixels by which the dialog is expected above
        // the console.
        return ConsoleGeometry::fromPixels({300, 200, 423, 260}, {304, 220, 415, 236}, TwipScale::of(state->working));
    }

    std::vector<int> widths() const {
        std::vector<int> w;
        for (const BorderSide& b : state->design.borders) w.push_back(b.width);
        return w;
    }

    // Not owned; the fixture must set it before anything calls widths() or consoleGeometry(),
    // since both dereference it.
    const AppState* state = nullptr;
    std::vector<std::pair<int, int>> pointedAt;
    std::vector<std::vector<int>> widthsDrawn;
    std::vector<QWidget*> helpOwners;
};

class BorderDialogTest : public ::testing::Test {
protected:
    // The dialog is constructed while host.state is still null, so host calls that read the state
    // work only once this constructor's body has run.
    BorderDialogTest() : state(startupState()), dialog(state, host) {
        host.state = &state;
        state.working.borderDialogOpen = true;
    }

    // Boxes and buttons are found by object name, with the border's index in brackets; a renamed
    // widget gives a null pointer here.
    QTextEdit* box(int i) { return dialog.findChild<QTextEdit*>(QStringLiteral("txtBorder(%1)").arg(i)); }
    QPushButton* button(const QString& name) { return dialog.findChild<QPushButton*>(name); }
    // Sends one key at a time, so the design passes through the widths of the partial texts and
    // the tests look at it after the last key.
    void type(int i, const QString& text) {
        box(i)->clear();
        QTest::keyClicks(box(i), text);
    }

    // The dialog is declared last because it is built from the state and the host, and is
    // therefore destroyed before them.
    AppState state;
    RecordingHost host;
    BorderDialog dialog;
};

TEST_F(BorderDialogTest, LoadsBesideTheConsoleWithTheDesignsWidths) {
    state.design.borders[BorderLeft].width = 5;
    state.design.borders[BorderRight].width = -3;
    dialog.load();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Borders"));
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(dialog.isModal());
    // A width of 0 or more is written with a leading space in the sign's place, which a negative
    // width fills with its minus.
    EXPECT_EQ(box(0)->toPlainText(), QStringLiteral(" 0"));
    EXPECT_EQ(box(1)->toPlainText(), QStringLiteral(" 5"));
    EXPECT_EQ(box(3)->toPlainText(), QStringLiteral("-3"));
    // Right edges line up; the top stands (frame height − 4) pixels above the console's.
    EXPECT_EQ(dialog.frameGeometry().right(), 300 + 423 - 1);
    EXPECT_EQ(dialog.frameGeometry().top(), 200 - 20);
}

TEST_F(BorderDialogTest, TypingGoesStraightIntoTheDesignByTheNumberRule) {
    dialog.load();
    // Halves round to the even neighbour, so 7.5 gives 8 but 6.5 gives 6. Text that does not start
    // with a number counts as 0, a leading space is skipped, and 40000 stops at the 16-bit limit
    // of 32767.
    const struct {
        QString typed;
        int width;
    } cases[] = {{QStringLiteral("7.5"), 8}, {QStringLiteral("6.5"), 6}, {QStringLiteral("x9"), 0},
                 {QStringLiteral(" 12"), 12}, {QStringLiteral("40000"), 32767}};
    for (const auto& c : cases) {
        type(2, c.typed);
        EXPECT_EQ(state.design.borders[BorderBottom].width, c.width) << c.typed.toStdString();
    }
    // Enter breaks the line inside the box and ends the number there; nothing is drawn.
    type(0, QStringLiteral("12"));
    QTest::keyClick(box(0), Qt::Key_Return);
    QTest::keyClicks(box(0), QStringLiteral("34"));
    // The box now holds 12 and 34 on two lines; the width stays 12 and does not become 1234.
    EXPECT_EQ(state.design.borders[BorderTop].width, 12);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(host.widthsDrawn.empty());
}

TEST_F(BorderDialogTest, OkReadsAllFourAndDrawsShowingAClampedWidthAsStored) {
    dialog.load();
    box(0)->setPlainText(QStringLiteral("3"));
    box(1)->setPlainText(QStringLiteral("99999"));
    box(2)->setPlainText(QStringLiteral("2.5"));
    box(3)->setPlainText(QStringLiteral("px"));
    QTest::mouseClick(button(QStringLiteral("cmdOK")), Qt::LeftButton);
    // One click draws once for all four boxes, not once per box.
    ASSERT_EQ(host.widthsDrawn.size(), 1u);
    EXPECT_EQ(host.widthsDrawn.front(), (std::vector<int>{3, 32767, 2, 0}));
    // The clamped box is rewritten with the stored number, while "px" below stays as typed
    // although its width was stored as 0.
    EXPECT_EQ(box(1)->toPlainText(), QStringLiteral(" 32767"));
    EXPECT_EQ(box(3)->toPlainText(), QStringLiteral("px"));
}

TEST_F(BorderDialogTest, ClickIntoABoxAimsThePickerColorButtonsPointItAndHelpOpensItsTopic) {
    dialog.load();
    // QTextEdit is a scroll area and takes mouse events through its viewport, so the click has to
    // be sent there.
    QTest::mouseClick(box(1)->viewport(), Qt::LeftButton);
    EXPECT_EQ(state.working.colorTarget, TargetBorderColor);
    EXPECT_EQ(state.working.selectedBorder, 1);
    // Clicking into a box changes only the working values; the host is first called by the colour
    // button below.
    EXPECT_TRUE(host.pointedAt.empty());

    QTest::mouseClick(button(QStringLiteral("cmdColor(3)")), Qt::LeftButton);
    EXPECT_EQ(host.pointedAt, (std::vector<std::pair<int, int>>{{1, 3}}));

    QTest::mouseClick(button(QStringLiteral("cmdHelp")), Qt::LeftButton);
    EXPECT_EQ(host.helpOwners, std::vector<QWidget*>{&dialog});
}

TEST_F(BorderDialogTest, UserClosesClearTheFlagOtherUnloadsKeepIt) {
    const struct {
        const char* how;
        std::function<void()> close;
        bool flagAfter;
    } cases[] = {
        {"Close", [this] { QTest::mouseClick(button(QStringLiteral("cmdCancel")), Qt::LeftButton); }, false},
        {"Esc", [this] { QTest::keyClick(box(0), Qt::Key_Escape); }, false},
        {"close box", [this] { dialog.close(); }, false},
        {"unload", [this] { dialog.unload(); }, true},
    };
    for (const auto& c : cases) {
        // Most rounds clear the flag, so it is set afresh for each. The same dialog is loaded
        // every time, which also shows that it opens again after each way of closing.
        state.working.borderDialogOpen = true;
        dialog.load();
        c.close();
        EXPECT_FALSE(dialog.isVisible()) << c.how;
        EXPECT_EQ(state.working.borderDialogOpen, c.flagAfter) << c.how;
    }
}

}  // namespace
}  // namespace lumivane
