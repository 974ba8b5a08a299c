/*
 * Drives the text dialog with mouse and key events and checks what reaches the design, the working
 * state and the host. Content goes into the state before openText, because opening is what loads
 * the boxes and the offset slider. Pair p owns text items 2p (upper) and 2p + 1 (lower), so the
 * tab captioned #5 edits items 8 and 9. After unload the next openText is a new opening on the
 * first tab, which lets a test run several cases one after another. The strip tests also read
 * drawn pixels and click at positions worked out from the strip's geometry.
 */
#include "text/ui/TabTextMeasure.h"
#include "text/ui/TextDialogFixture.h"

namespace lumivane::test {
namespace {

// The strip's colours as the dialog draws them.
struct StripColors {
    RgbColor light, face;
};

// Adds what the tests of the drawn tabs need: the colours to expect, the height of the clickable
// caption line and a column to probe in each tab.
class TextDialogStripTest : public TextDialogTest {
protected:
    // Taken from the dialog's own palette, so the pixel checks hold under whatever colours the
    // desktop gives it.
    StripColors colors() {
        const QPalette& p = textDialog.palette();
        const auto rgb = [](const QColor& c) { return RgbColor{c.red(), c.green(), c.blue()}; };
        return {rgb(p.color(QPalette::Light)), rgb(p.color(QPalette::Button))};
    }
    // Measured on the strip's own surface in Arial 8.25, because the clickable height follows from
    // the font and not from the tab row's height.
    double captionLineHeight() {
        return TabTextMeasure(tabBase()->surface(), {"Arial", 8.25}).textHeight(kTextTabCaptions);
    }
    // Three pixels in from a tab's left edge, clear of its caption.
    int probeX(int tab) { return textDialog.tabStrip().tabWidth * (tab - 1) + 3; }
};

TEST_F(TextDialogStripTest, OpensOnTabOneWithThePairsTextsAndOffset) {
    state.design.textItems[0].text = "Up\r\nper";
    state.design.textItems[1].text = "Low";
    state.working.lowerTextOffset[0] = 4;
    // A pair other than the first is set beforehand, so finding 0 after opening proves that
    // opening resets it.
    state.working.selectedTextPair = 3;
    openText();
    EXPECT_EQ(textDialog.windowTitle(), QStringLiteral("Add Text"));
    EXPECT_EQ(textDialog.size(), QSize(345, 210));
    EXPECT_EQ(textDialog.pos(), QPoint(167, 1500 / 15 + 30 + 20)) << "2500 twips to the nearest pixel";
    EXPECT_EQ(tabBase()->geometry(), QRect(8, 4, 329, 164));
    EXPECT_EQ(state.working.selectedTextPair, 0);
    // The design separates lines with CR LF, while the box gives back a single LF.
    EXPECT_EQ(textBox(0)->toPlainText(), QStringLiteral("Up\nper"));
    EXPECT_EQ(textBox(1)->toPlainText(), QStringLiteral("Low"));
    EXPECT_EQ(gap()->position(), 4);
    EXPECT_EQ(textBox(0)->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(state.design.textItems[0].text, "Up\r\nper") << "loading a box writes nothing back";
    EXPECT_EQ(values.tabCount, 8);
    EXPECT_EQ(textDialog.tabStrip().tabWidth, 37);
}

// Each tab is probed in one column at the rows where raised and lowered tabs differ: the strip's
// top, the lowered tabs' top edge at `drop`, and the sheet's edge at `rowHeight`.
TEST_F(TextDialogStripTest, RaisedTabOpensIntoTheSheetAndTheOthersStandLowerAndClosed) {
    openText();
    const StripColors c = colors();
    for (const int selected : {1, 5}) {
        SCOPED_TRACE(selected);
        // The first tab is already selected after opening, so only the second round clicks. With
        // tabs 37 wide, tab 5 is probed at 37 * 4 + 3 = 151 and clicked at 161.
        if (selected != 1) clickTabBase(probeX(selected) + 10, 3);
        ASSERT_EQ(state.working.selectedTextPair, selected - 1);
        const TabStripGeometry& g = textDialog.tabStrip();
        // Keeps the probed rows apart. In a row too low for this, the top edge and the sheet's
        // edge would run together and the colours would prove nothing.
        ASSERT_GT(g.rowHeight, g.drop + 2);
        for (int tab = 1; tab <= 8; ++tab) {
            SCOPED_TRACE(tab);
            const int x = probeX(tab);
            if (tab == selected) {
                EXPECT_EQ(tabPixel(x, 0), c.light) << "raised to the top";
                EXPECT_EQ(tabPixel(x, g.rowHeight), c.face) << "no line under it";
                // A tab's right edge falls on the first column of the next one, for instance x =
                // 185 for tab 5. The last tab has no neighbour, so its edge is the strip's last
                // column.
                const int right = tab == 8 ? g.stripWidth - 1 : g.tabWidth * tab;
                EXPECT_NE(tabPixel(right, g.rowHeight - 1), c.face) << "its dark right edge";
            } else {
                EXPECT_EQ(tabPixel(x, 0), c.face) << "lower";
                EXPECT_EQ(tabPixel(x, g.drop), c.light) << "its top edge";
                EXPECT_EQ(tabPixel(x, g.rowHeight), c.light) << "closed along the sheet";
            }
        }
        EXPECT_EQ(tabPixel(g.stripWidth + 5, g.rowHeight), c.light) << "the sheet's edge right of the tabs";
    }
}

// Clicks below the captions and right of the last tab come first, while pair 0 is still selected,
// so a wrong hit would show as a changed pair.
TEST_F(TextDialogStripTest, OnlyTheCaptionLineOfATabChoosesIt) {
    // Every item gets a text with its own number, so a box showing the wrong item is noticed.
    for (int i = 0; i < textItemCount; ++i) state.design.textItems[static_cast<std::size_t>(i)].text = "item " + std::to_string(i);
    state.working.lowerTextOffset[4] = 7;
    openText();
    const TabStripGeometry& g = textDialog.tabStrip();
    // Cutting off the fraction and adding one gives the first whole row past the caption line: a
    // height of 12.6 would give 13.
    const int below = static_cast<int>(captionLineHeight()) + 1;
    ASSERT_LT(below, g.rowHeight) << "a point still inside the tab row";

    // The same column is clicked again further down at row 2, where it does choose the tab, so
    // only the height makes the difference.
    clickTabBase(g.tabWidth * 4 + 5, below);
    EXPECT_EQ(state.working.selectedTextPair, 0) << "below the caption line";
    clickTabBase(g.stripWidth + 3, 2);
    EXPECT_EQ(state.working.selectedTextPair, 0) << "right of the last tab";
    EXPECT_EQ(textBox(0)->toPlainText(), QStringLiteral("item 0"));

    textDialog.activateWindow();
    clickTabBase(g.tabWidth * 4 + 5, 2);
    EXPECT_EQ(state.working.selectedTextPair, 4);
    EXPECT_EQ(textBox(0)->toPlainText(), QStringLiteral("item 8"));
    EXPECT_EQ(textBox(1)->toPlainText(), QStringLiteral("item 9"));
    EXPECT_EQ(gap()->position(), 7);
    EXPECT_EQ(textDialog.focusWidget(), textBox(0));
    EXPECT_EQ(values.tabMouseX, g.tabWidth * 4 + 5);

    // The second openText meets a visible dialog and must not reset it; only after unload does
    // opening start over.
    openText();
    EXPECT_EQ(state.working.selectedTextPair, 4) << "opening an open dialog keeps its tab";
    textDialog.unload();
    openText();
    EXPECT_EQ(state.working.selectedTextPair, 0) << "a new opening starts on tab 1";
}

// Highlight and shadow copy the upper text to the lower item, moved by the pair's offset up and
// left or down and right. From (40, 4) with offset 2 that gives (38, 2) or (42, 6). Undo puts the
// remembered lower text into whichever pair is selected at that moment, so after a change to tab
// #2 it lands in item 3 and not in item 1.
TEST_F(TextDialogTest, HighlightShadowAndUndoWorkOnTheSelectedPair) {
    struct Case {
        const char* what;
        int offset;
        std::vector<const char*> presses;  // buttons, or "tab2" for a click on tab "#2"
        int lowerItem;                     // the item to look at
        std::string text;
        std::int16_t x, y;
    };
    const std::vector<Case> cases = {
        {"highlight, offset 2", 2, {"cmdHighlight"}, 1, "Sun", 38, 2},
        {"shadow, offset 2", 2, {"cmdShadow"}, 1, "Sun", 42, 6},
        {"highlight, offset 0", 0, {"cmdHighlight"}, 1, "Sun", 40, 4},
        {"shadow, offset 0", 0, {"cmdShadow"}, 1, "Sun", 40, 4},
        {"undo before any copy", 2, {"cmdUndo"}, 1, "Moon", 7, 8},
        {"undo after a copy", 2, {"cmdShadow", "cmdUndo"}, 1, "Moon", 7, 8},
        {"undo after changing tabs", 2, {"cmdHighlight", "tab2", "cmdUndo"}, 3, "Moon", 7, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppState fresh;
        // Each row starts from default state and values, so that nothing copied or remembered in
        // one row reaches the next.
        state = fresh;
        values = TextDialogValues{};
        TextItem& upper = state.design.textItems[0];
        upper.text = "Sun";
        upper.fontName = "Times";
        upper.x = 40;
        upper.y = 4;
        TextItem& lower = state.design.textItems[1];
        lower.text = "Moon";
        lower.color = {9, 9, 9};
        lower.x = 7;
        lower.y = 8;
        // Every pair gets the offset, so a row may change tabs and still work with the same one.
        state.working.lowerTextOffset.fill(static_cast<std::int16_t>(c.offset));
        openText();
        for (const char* press : c.presses) {
            if (std::string(press) == "tab2") {
                clickTabBase(textDialog.tabStrip().tabWidth + 5, 2);
            } else {
                click(textButton(press));
            }
        }
        const TextItem& item = state.design.textItems[static_cast<std::size_t>(c.lowerItem)];
        EXPECT_EQ(item.text, c.text);
        EXPECT_EQ(item.x, c.x);
        EXPECT_EQ(item.y, c.y);
        // A copy leaves the lower item its own colour; otherwise a highlight would be as dark as
        // the text above it.
        EXPECT_EQ(state.design.textItems[1].color, (RgbColor{9, 9, 9}));
        EXPECT_EQ(textBox(1)->toPlainText().toStdString(), c.text) << "the lower box shows it";
        textDialog.unload();
    }
}

// Tab #3 is pair 2. One step to the right takes its offset from the default 2 to 3, and pair 0
// keeps 2, which shows that the offset is stored per pair.
TEST_F(TextDialogTest, MovingTheOffsetSliderStoresThePairsOffset) {
    openText();
    clickTabBase(textDialog.tabStrip().tabWidth * 2 + 5, 2);
    gap()->setFocus();
    QTest::keyClick(gap(), Qt::Key_Right);
    EXPECT_EQ(state.working.lowerTextOffset[2], 3);
    EXPECT_EQ(state.working.lowerTextOffset[0], 2);
}

TEST_F(TextDialogTest, TypedTextReachesTheDesignAtOnceAndTheLabelsOnlyAfterOk) {
    openText();
    textBox(1)->setFocus();
    QTest::keyClicks(textBox(1), QStringLiteral("Glow"));
    EXPECT_EQ(state.design.textItems[1].text, "Glow");
    EXPECT_EQ(host.labels[1], "");
    EXPECT_EQ(host.applied, 0);
    // Return inside a box starts a new line and must not press a button; the design receives it as
    // CR LF.
    QTest::keyClick(textBox(1), Qt::Key_Return);
    QTest::keyClicks(textBox(1), QStringLiteral("2"));
    EXPECT_EQ(state.design.textItems[1].text, "Glow\r\n2") << "line breaks kept as a design file holds them";

    click(textButton("cmdOK"));
    EXPECT_EQ(host.applied, 1);
    EXPECT_EQ(host.labels[1], "Glow\r\n2");
    EXPECT_TRUE(textDialog.isVisible()) << "OK leaves the dialog open";
}

TEST_F(TextDialogTest, CharactersADesignFileCannotKeepAreRefusedWithAHint) {
    openText();
    QLabel* hint = textDialog.refusalHintLabel();
    EXPECT_FALSE(hint->isVisible());
    textBox(0)->setFocus();
    QTest::keyClicks(textBox(0), QStringLiteral("ab"));
    // Both characters arrive in one insertion, as with a paste. The second takes two UTF-16 units,
    // so the hint must name it whole and no half of it may stay in the box.
    textBox(0)->insertPlainText(QStringLiteral("日😀"));
    QTest::keyClicks(textBox(0), QStringLiteral("c"));
    EXPECT_EQ(state.design.textItems[0].text, "abc") << "the refused characters never reach the design";
    EXPECT_EQ(textBox(0)->toPlainText(), QStringLiteral("abc")) << "typing goes on where it was";
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->text().contains(QStringLiteral("日"))) << hint->text().toStdString();
    EXPECT_TRUE(hint->text().contains(QStringLiteral("😀")));

    textBox(1)->setFocus();
    // The euro sign is in Windows-1252 but not in Latin-1, so a check against Latin-1 would
    // wrongly refuse it.
    textBox(1)->insertPlainText(QStringLiteral("Grüße €"));
    EXPECT_EQ(state.design.textItems[1].text, "Grüße €") << "Windows-1252 characters are kept";
}

TEST_F(TextDialogTest, ClicksInTheBoxesAimThePickersNextPickAtTheirItem) {
    openText();
    clickTabBase(textDialog.tabStrip().tabWidth * 3 + 5, 2);
    // The target starts on something else, so the click has to change it. Tab #4 is pair 3, with
    // items 6 and 7.
    state.working.colorTarget = TargetPatternColor;
    // In Qt's scrolling text widgets the viewport receives the mouse, so the click goes there and
    // not to the box around it.
    click(textBox(1)->viewport());
    EXPECT_EQ(state.working.colorTarget, TargetTextColor);
    EXPECT_EQ(state.working.selectedTextItem, 7);
    EXPECT_TRUE(host.pickerAims.empty()) << "the picker's display is not reloaded";
    click(textBox(0)->viewport());
    EXPECT_EQ(state.working.selectedTextItem, 6);
}

// Each row opens the dialog again and closes it in its own way. The row before the last leaves the
// flag false, so the true expected after unload must come from that round's opening.
TEST_F(TextDialogTest, CloseEscAndTheCloseBoxClearTheFlagOtherClosesKeepIt) {
    struct Case {
        const char* what;
        std::function<void()> close;
        bool flagAfter;
    };
    const std::vector<Case> cases = {
        {"Close", [this] { click(textButton("cmdCancel")); }, false},
        {"Esc", [this] { QTest::keyClick(textBox(0), Qt::Key_Escape); }, false},
        {"Enter on Close", [this] {
             textButton("cmdCancel")->setFocus();
             QTest::keyClick(textButton("cmdCancel"), Qt::Key_Return);
         }, false},
        {"the frame's close box", [this] { textDialog.close(); }, false},
        {"the console minimised", [this] { textDialog.unload(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openText();
        textDialog.activateWindow();
        textBox(0)->setFocus();
        c.close();
        EXPECT_FALSE(textDialog.isVisible());
        EXPECT_EQ(state.working.textDialogOpen, c.flagAfter);
    }
}

// Both keys are tried: Key_Enter is the one on the number pad, Key_Return the main one.
TEST_F(TextDialogTest, EnterOnAFocusedButtonClicksIt) {
    state.design.textItems[0].text = "Sun";
    openText();
    textButton("cmdOK")->setFocus();
    QTest::keyClick(textButton("cmdOK"), Qt::Key_Enter);
    EXPECT_EQ(host.applied, 1);
    // A copy, not a reference, so it still holds the old item after the highlight. Comparing whole
    // items also covers the fields that the table test above does not look at.
    const TextItem lowerBefore = state.design.textItems[1];
    click(textButton("cmdHighlight"));
    ASSERT_EQ(state.design.textItems[1].text, "Sun");
    textButton("cmdUndo")->setFocus();
    QTest::keyClick(textButton("cmdUndo"), Qt::Key_Return);
    EXPECT_EQ(state.design.textItems[1], lowerBefore);
}

TEST_F(TextDialogTest, HelpOpensTheTextAndFontTopic) {
    openText();
    click(textButton("cmdHelp"));
    ASSERT_EQ(host.helpRequests.size(), 1u);
    EXPECT_EQ(host.helpRequests[0], (HelpRequest{HelpCommand::Context, 10}));
}

}  // namespace
}  // namespace lumivane::test

namespace lumivane::test {
namespace {

// Control with Page Down or Page Up is sent to a text box, so the keys must work while the user is
// typing. The pair goes 0, 1, 0, 7.
TEST_F(TextDialogTest, TheTabKeysWalkTheDrawnTabsAndTheirNameSaysWhichIsSelected) {
    state.design.textItems[2].text = "pair two";
    openText();
    textDialog.activateWindow();
    // Activation arrives through the event loop, so the keys wait until the window really is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&textDialog));
    EXPECT_EQ(tabBase()->accessibleName(), QStringLiteral("Texts #1 of 8"));
    QTest::keyClick(textBox(0), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(state.working.selectedTextPair, 1);
    EXPECT_EQ(textBox(0)->toPlainText(), QStringLiteral("pair two"));
    EXPECT_EQ(tabBase()->accessibleName(), QStringLiteral("Texts #2 of 8"));
    QTest::keyClick(textBox(0), Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(textBox(0), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(state.working.selectedTextPair, 7) << "round from the first to the last";
    EXPECT_EQ(textBox(0)->accessibleName(), QStringLiteral("Upper text"));
    EXPECT_EQ(textButton("cmdFont(1)")->accessibleName(), QStringLiteral("Font of the lower text"));
}

}  // namespace
}  // namespace lumivane::test
