/*
 * Builds both dialogs around a single AppState, so a test can set up the design directly, click
 * the widgets and read the result from the same object. Calls that would reach other windows go to
 * a fake host, which updates the state or records them for the test. The fixture adds lookups of
 * child widgets by object name, mouse clicks and a font source that counts its readings.
 */
#pragma once
// The text and font dialogs with a stand-in for the windows around them:
// the picker's aim goes into the state as the picker sets it, the font
// button opens the font dialog, and OK copies the texts into `labels`, as
// the picture window's labels would take them.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/AppState.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Slider.h"
#include "text/FontNameCache.h"
#include "text/TextDialogValues.h"
#include "text/ui/FontDialog.h"
#include "text/ui/TextDialog.h"
#include "text/ui/TextEditingHost.h"

namespace lumivane::test {

class FakeTextHost : public TextEditingHost {
public:
    explicit FakeTextHost(AppState& state) : state_(state) {}

    // The index becomes the selected text item only for the text colour target, but it is recorded
    // whatever the target.
    void pointPickerAt(int target, int index) override {
        state_.working.colorTarget = static_cast<std::int16_t>(target);
        if (target == TargetTextColor) state_.working.selectedTextItem = static_cast<std::int16_t>(index);
        pickerAims.push_back(index);
    }
    void openFontDialog() override {
        // Does nothing until a font dialog has been attached.
        if (fontDialog) fontDialog->openForSelectedItem(console);
    }
    void applyTextItems() override {
        for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = state_.design.textItems[i].text;
        ++applied;
    }
    void showHelp(QWidget*, HelpRequest request) override { helpRequests.push_back(request); }
    void reportFailure(QWidget*, const QString& message) override { failures.push_back(message.toStdString()); }

    // Not owned. The fixture sets it in its constructor body, because the host has to exist before
    // the font dialog that takes it.
    FontDialog* fontDialog = nullptr;
    // Position and size are in twips and the frame height in pixels. At 15 twips a pixel the
    // console's corner is at pixel (200, 100).
    ConsoleGeometry console{.outer = {3000, 1500, 6000, 4500}, .frameHeight = 30, .scale = {15, 15}};
    std::vector<int> pickerAims;
    std::array<std::string, textItemCount> labels;
    int applied = 0;
    std::vector<HelpRequest> helpRequests;
    std::vector<std::string> failures;

private:
    AppState& state_;
};

class TextDialogTest : public ::testing::Test {
protected:
    TextDialogTest() { host.fontDialog = &fontDialog; }

    void openText() {
        // Raised by hand, since no console command runs here to do it.
        state.working.textDialogOpen = true;
        textDialog.open(host.console);
    }

    template <typename T>
    T* in(QWidget& window, const QString& name) {
        T* found = window.findChild<T*>(name);
        // A failed ASSERT returns without a value and so cannot be used in a function that returns
        // a pointer. A missing widget is reported here and the caller gets null.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QPlainTextEdit* textBox(int k) { return in<QPlainTextEdit>(textDialog, QStringLiteral("txtText(%1)").arg(k)); }
    QPushButton* textButton(const char* name) { return in<QPushButton>(textDialog, QString::fromLatin1(name)); }
    PictureBox* tabBase() { return in<PictureBox>(textDialog, QStringLiteral("picTabBase")); }
    Slider* gap() { return in<Slider>(textDialog, QStringLiteral("sliGap")); }
    QComboBox* fontCombo(const char* name) { return in<QComboBox>(fontDialog, QString::fromLatin1(name)); }
    QPushButton* fontButton(const char* name) { return in<QPushButton>(fontDialog, QString::fromLatin1(name)); }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center()); }
    void clickTabBase(int x, int y) { QTest::mouseClick(tabBase(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y)); }

    RgbColor tabPixel(int x, int y) {
        // Reads the image behind the box rather than the screen, so the result does not depend on
        // what covers the window.
        const QColor c = tabBase()->surface().image().pixelColor(x, y);
        return {c.red(), c.green(), c.blue()};
    }

    // The order of these members matters: the host keeps a reference to the state, and the dialogs
    // are handed the state, the values, the font cache and the host. Members are built from top to
    // bottom and destroyed in reverse.
    AppState state;
    TextDialogValues values;
    FontNameCache fontNames;
    int fontReads = 0;
    // Unsorted and in mixed case, so that the sorting in the dialog shows.
    QStringList screenFonts{QStringLiteral("Zeta Sans"), QStringLiteral("arial"), QStringLiteral("Courier"),
                            QStringLiteral("Arial Black")};
    FakeTextHost host{state};
    TextDialog textDialog{state, values, host};
    // The font source returns the list as it stands when called, so names a test adds before the
    // first opening are included.
    FontDialog fontDialog{state, fontNames, host, nullptr, [this] {
                              ++fontReads;
                              return screenFonts;
                          }};
};

}  // namespace lumivane::test

namespace lumivane {
// Stands in the namespace of RgbColor so that GoogleTest finds it by the argument's type and
// prints colours readably when a check fails.
inline std::ostream& operator<<(std::ostream& os, const RgbColor& c) {
    return os << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}
}  // namespace lumivane
