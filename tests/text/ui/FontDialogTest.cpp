/*
 * Drives the font dialog by its widgets and checks what it reads from and writes to the text
 * items. The dialog works on the item whose index stands in the shared working state, both when it
 * is filled and when OK is clicked. Font names come from a cache that is filled at the first
 * opening and marked as cached only once the set-up has run to its end. Host calls such as help,
 * picker aims and failure reports are recorded by the fixture.
 */
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "text/ui/TextDialogFixture.h"

namespace lumivane::test {
namespace {

class FontDialogTest : public TextDialogTest {
protected:
    // The index goes into the state before the call, because the dialog takes its item from there
    // and not from an argument.
    void openFontFor(int item) {
        state.working.selectedTextItem = static_cast<std::int16_t>(item);
        fontDialog.openForSelectedItem(host.console);
    }
    QCheckBox* style(int i) { return in<QCheckBox>(fontDialog, QStringLiteral("chkStyle(%1)").arg(i)); }
    QLabel* sample() { return in<QLabel>(fontDialog, QStringLiteral("lblSample")); }
    QWidget* sampleBox() { return in<QWidget>(fontDialog, QStringLiteral("Picture1")); }
    QStringList listed() {
        QStringList names;
        for (int i = 0; i < fontCombo("cboFonts")->count(); ++i) names.append(fontCombo("cboFonts")->itemText(i));
        return names;
    }
    bool sampleCentred() {
        const QRect box = sampleBox()->rect();
        const QRect s = sample()->geometry();
        // Integer division drops the remainder, the same rule as for the dialog's own centring.
        return s.left() == (box.width() - s.width()) / 2 && s.top() == (box.height() - s.height()) / 2;
    }
};

TEST_F(FontDialogTest, OpensForADefaultItemWithArialEighteenAndNoStyle) {
    openFontFor(0);
    EXPECT_EQ(fontDialog.windowTitle(), QStringLiteral("Font and Color"));
    EXPECT_EQ(fontDialog.size(), QSize(338, 224));
    // The console stands at 3000, 1500 twips, so x is (3000 - 1000) / 15 = 133 and y is 100 plus
    // two frame heights of 30 and 16 pixels.
    EXPECT_EQ(fontDialog.pos(), QPoint(133, 100 + 2 * 30 + 16)) << "1000 twips left of the console";
    EXPECT_EQ(fontCombo("cboFonts")->currentText(), QStringLiteral("Arial"));
    // A size that is not negative is written with a blank in the place of the sign.
    EXPECT_EQ(fontCombo("cboSize")->currentText(), QStringLiteral(" 18"));
    EXPECT_EQ(fontCombo("cboSize")->count(), 19);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(style(i)->isChecked()) << i;
    EXPECT_EQ(fontDialog.sampleFont(), (FontSpec{"Arial", 18.0}));
    EXPECT_EQ(sample()->text(), QStringLiteral("AaBbYyZz0123"));
    EXPECT_TRUE(sampleCentred());
}

// Every control with text speaks Arial 8.25, the combo boxes' edit fields
// and drop-down lists too (Qt hands those the application's font).
TEST_F(FontDialogTest, EveryControlUsesArialEightAndAQuarter) {
    openFontFor(0);
    std::vector<QWidget*> controls;
    for (const char* name : {"Label5", "Label1", "cmdOK", "cmdCancel", "cmdHelp", "chkStyle(0)", "chkStyle(3)"})
        controls.push_back(in<QWidget>(fontDialog, QString::fromLatin1(name)));
    for (const char* name : {"cboFonts", "cboSize"}) {
        QComboBox* combo = fontCombo(name);
        controls.insert(controls.end(), {combo, combo->lineEdit(), combo->view()});
    }
    for (QWidget* control : controls) {
        // The edit field and the list of a combo box may have no name of their own, so the trace
        // falls back on that of the parent.
        SCOPED_TRACE(control->objectName().isEmpty() ? control->parent()->objectName().toStdString()
                                                     : control->objectName().toStdString());
        // Both sides are resolved to the family really used, so the check also holds on a machine
        // where another font stands in for Arial.
        EXPECT_EQ(QFontInfo(control->font()).family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
        EXPECT_EQ(control->font().pointSizeF(), 8.25);
    }
}

TEST_F(FontDialogTest, FontsAreReadOnceAndListedSortedOnceEach) {
    openFontFor(0);
    // Sorted without regard to case: a plain comparison would put "arial" last. The item's own
    // "Arial" does not appear as a second entry.
    const QStringList expected = {QStringLiteral("arial"), QStringLiteral("Arial Black"), QStringLiteral("Courier"),
                                  QStringLiteral("Zeta Sans")};
    EXPECT_EQ(listed(), expected);
    EXPECT_TRUE(fontNames.cached);
    click(fontButton("cmdCancel"));
    ASSERT_FALSE(fontDialog.isVisible());

    // Added after the first reading, so it must not turn up in the list: the names come from the
    // cache, and the count of readings stays at 1.
    screenFonts.append(QStringLiteral("Installed Meanwhile"));
    openFontFor(1);
    openFontFor(2);  // an open dialog is only refilled
    EXPECT_EQ(fontReads, 1);
    EXPECT_EQ(listed(), expected);
}

TEST_F(FontDialogTest, OkTurnsTheFieldsIntoTheItemsFont) {
    struct Case {
        QString name, size;
        std::string storedName;
        std::int16_t storedSize;
    };
    // An empty name becomes Arial. A size that is no number, or 0, becomes 18; the rest round with
    // halves to even, so 12.5 gives 12 and 13.5 gives 14, and are then held between 6 and 200. So
    // -40 ends at 6, not at 18.
    const std::vector<Case> cases = {
        {"", " 18", "Arial", 18},         {"Courier", "abc", "Courier", 18},
        {"Courier", "0", "Courier", 18},  {"Courier", "12.6", "Courier", 13},
        {"Courier", "12.5", "Courier", 12}, {"Courier", "13.5", "Courier", 14},
        {"Courier", "300", "Courier", 200}, {"Courier", "2", "Courier", 6},
        {"Courier", "-40", "Courier", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.toStdString());
        openFontFor(3);
        fontCombo("cboFonts")->setEditText(c.name);
        fontCombo("cboSize")->setEditText(c.size);
        click(style(3));
        click(fontButton("cmdOK"));
        EXPECT_FALSE(fontDialog.isVisible());
        const TextItem& item = state.design.textItems[3];
        EXPECT_EQ(item.fontName, c.storedName);
        EXPECT_EQ(item.fontSize, c.storedSize);
        EXPECT_EQ(item.strikethrough, 1);
        EXPECT_EQ(item.bold, 0);
        // Puts the default item back. Otherwise the next round would open with the strikethrough
        // box ticked, and its click would clear it.
        state.design.textItems[3] = Design{}.textItems[3];
    }
}

TEST_F(FontDialogTest, SampleFollowsListChoicesAndStyleBoxesButNotTyping) {
    openFontFor(0);
    QComboBox* names = fontCombo("cboFonts");
    names->setEditText(QStringLiteral("Typed Face"));
    EXPECT_EQ(fontDialog.sampleFont().name, "Arial") << "typing leaves the sample";
    // Qt sends this signal only when a user picks an entry, so the test sends it by hand. The
    // signal itself does not change the field; the dialog has to put entry 2, Courier, into it.
    emit names->activated(2);
    EXPECT_EQ(names->currentText(), QStringLiteral("Courier"));
    EXPECT_EQ(fontDialog.sampleFont().name, "Courier");
    QComboBox* sizes = fontCombo("cboSize");
    // The list entries have no leading blank, unlike the size shown on opening, so the search is
    // for a bare "36".
    emit sizes->activated(static_cast<int>(sizes->findText(QStringLiteral("36"))));
    EXPECT_EQ(fontDialog.sampleFont().size, 36.0);

    const int narrowWidth = sample()->width();
    click(style(0));
    EXPECT_TRUE(fontDialog.sampleFont().bold);
    // Not strictly wider, since a substitute font may give bold text the same width.
    EXPECT_GE(sample()->width(), narrowWidth);
    EXPECT_TRUE(sampleCentred());

    click(fontButton("cmdCancel"));
    EXPECT_EQ(state.design.textItems[0], Design{}.textItems[0]) << "Cancel writes nothing";
}

TEST_F(FontDialogTest, TheNameFieldRefusesWhatADesignFileCannotKeepWithAHint) {
    // Added before the first opening, because the names are read only then.
    screenFonts.append(QString::fromUtf8("Mincho \u6f22"));
    openFontFor(0);
    QComboBox* names = fontCombo("cboFonts");
    QLabel* hint = in<QLabel>(fontDialog, QStringLiteral("lblRefused"));
    names->lineEdit()->clear();
    // Characters are sent one at a time with their text attached, as they have no key code of
    // their own here.
    for (const QChar typed : QString::fromUtf8("Sans\u6f22\u20ac"))
        QTest::sendKeyEvent(QTest::Click, names->lineEdit(), Qt::Key_unknown, QString(typed), Qt::NoModifier);
    EXPECT_EQ(names->currentText(), QString::fromUtf8("Sans\u20ac"));
    // Five characters are left and the cursor stands after the last, so the refused one has not
    // thrown it off.
    EXPECT_EQ(names->lineEdit()->cursorPosition(), 5);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->text().contains(QString::fromUtf8("\u6f22"))) << hint->text().toStdString();
    click(fontButton("cmdOK"));
    EXPECT_EQ(state.design.textItems[0].fontName, "Sans\u20ac");

    // A listed name is held to the same rule.
    openFontFor(1);
    // Opening the dialog again clears the hint left by the last entry.
    EXPECT_FALSE(hint->isVisible());
    emit names->activated(static_cast<int>(names->findText(QString::fromUtf8("Mincho \u6f22"))));
    // Only the refused character goes; the blank before it stays.
    EXPECT_EQ(names->currentText(), QStringLiteral("Mincho "));
    EXPECT_EQ(fontDialog.sampleFont().name, "Mincho ");
    EXPECT_TRUE(hint->isVisible());
}

// Escape works as Cancel even from inside a combo box, so the typed 40 is lost and the item keeps
// 18. Return on the focused OK button stores it.
TEST_F(FontDialogTest, EscAndEnterActOnTheButtons) {
    openFontFor(0);
    fontCombo("cboSize")->setEditText(QStringLiteral("40"));
    QTest::keyClick(fontCombo("cboSize"), Qt::Key_Escape);
    EXPECT_FALSE(fontDialog.isVisible());
    EXPECT_EQ(state.design.textItems[0].fontSize, 18);

    openFontFor(0);
    fontCombo("cboSize")->setEditText(QStringLiteral("40"));
    fontButton("cmdOK")->setFocus();
    QTest::keyClick(fontButton("cmdOK"), Qt::Key_Return);
    EXPECT_FALSE(fontDialog.isVisible());
    EXPECT_EQ(state.design.textItems[0].fontSize, 40);

    openFontFor(0);
    click(fontButton("cmdHelp"));
    ASSERT_EQ(host.helpRequests.size(), 1u);
    EXPECT_EQ(host.helpRequests[0], (HelpRequest{HelpCommand::Context, 10}));
}

TEST_F(FontDialogTest, OkWritesIntoTheItemSelectedAtTheTimeOfTheClick) {
    openText();
    click(textButton("cmdFont(0)"));
    ASSERT_TRUE(fontDialog.isVisible());
    EXPECT_EQ(host.pickerAims, std::vector<int>{0}) << "the picker goes to the item's colour first";
    // A click into the other text box selects item 1 while the font dialog, opened for item 0,
    // stays up. OK must then write to item 1. The click goes to the viewport, which is the part of
    // a scroll area that receives the mouse.
    click(textBox(1)->viewport());
    fontCombo("cboFonts")->setEditText(QStringLiteral("Courier"));
    click(fontButton("cmdOK"));
    EXPECT_EQ(state.design.textItems[1].fontName, "Courier");
    EXPECT_EQ(state.design.textItems[0].fontName, "Arial");
}

TEST_F(FontDialogTest, FontButtonRefillsAnOpenDialogForItsItem) {
    state.design.textItems[1].fontName = "Courier";
    state.design.textItems[1].fontSize = 30;
    state.design.textItems[1].italic = 1;
    openText();
    click(textButton("cmdFont(0)"));
    // The dialog is still open from the first button, so this checks that it is refilled with the
    // name, size and styles of item 1.
    click(textButton("cmdFont(1)"));
    EXPECT_EQ(fontCombo("cboFonts")->currentText(), QStringLiteral("Courier"));
    EXPECT_EQ(fontCombo("cboSize")->currentText(), QStringLiteral(" 30"));
    EXPECT_TRUE(style(1)->isChecked());
    EXPECT_EQ(fontDialog.sampleFont(), (FontSpec{"Courier", 30.0, false, true}));
    EXPECT_EQ(state.working.selectedTextItem, 1);
}

TEST_F(FontDialogTest, AFailedSetUpStepIsReportedByItsNumber) {
    struct Case {
        int item;
        std::int16_t size;
        std::string message;
    };
    // An item index outside the sixteen items stops the set-up at step 004, and a size of 0 or
    // less at step 007, where the size follows after a carriage return. The 0 again carries a
    // blank for its sign.
    const std::vector<Case> cases = {
        {16, 18, "Error at frmFont 004"},
        {-1, 18, "Error at frmFont 004"},
        {0, 0, "Error at frmFont 007\r 0"},
        {0, -5, "Error at frmFont 007\r-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        host.failures.clear();
        // Cleared for each case, so that a true value afterwards could only come from this
        // opening.
        fontNames.cached = false;
        state.design.textItems[0].fontSize = c.size;
        openFontFor(c.item);
        EXPECT_EQ(host.failures, std::vector<std::string>{c.message});
        EXPECT_TRUE(fontDialog.isVisible()) << "the dialog opens as far as it got";
        EXPECT_FALSE(fontNames.cached) << "the set-up did not run to its end";
        // Unloads the dialog so that the next case runs the whole set-up; one still open would
        // just be refilled.
        fontDialog.unload();
    }
}

}  // namespace
}  // namespace lumivane::test
