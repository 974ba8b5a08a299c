#pragma once
// The program as its entry point builds it: one state, one palette, the
// owner of the secondary windows and the console, started up afresh for
// every test.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

#include "app/ui/DesignFileWindows.h"
#include "app/ui/WindowOwner.h"
#include "color/PaletteTable.h"
#include "color/ui/ColorPicker.h"
#include "console/ui/ConsoleWindow.h"
#include "console/ui/RainbowWindow.h"
#include "designfiles/ui/DesignFiles.h"
#include "model/AppState.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/Slider.h"

namespace lumivane::test {

// Export Picture and Set as Desktop Background run on while the windows take
// events: true once the program is no longer busy with them.
inline bool waitWhileBusy(WindowOwner& windows, int timeoutMs = 120000) {
    return QTest::qWaitFor([&windows] { return !windows.busyState().busy(); }, timeoutMs);
}

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() : palette(buildPalette()), windows(state, palette), console(state, windows) {
        windows.attachConsole(console);
        files.emplace(state, windows.designFileWindows());
        windows.attachDesignFiles(*files);
        console.setEndProgram([this] { ++endRequests; });
        console.startUp();
    }

    template <typename T>
    T* in(QWidget& window, const QString& name) {
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Where the file and picture commands run; tests answer its questions.
    DesignFileWindows& commands() { return static_cast<DesignFileWindows&>(windows.designFileWindows()); }
    Slider* slider(const char* name) { return in<Slider>(console, QString::fromLatin1(name)); }
    QRadioButton* option(int i) { return in<QRadioButton>(console, QStringLiteral("optPattern(%1)").arg(i)); }
    QCheckBox* rainbowBox() { return in<QCheckBox>(console, QStringLiteral("chkRainbow")); }
    PictureBox* colorBox(int k) { return in<PictureBox>(console, QStringLiteral("picColor(%1)").arg(k)); }
    QLabel* colorLabel(int k) { return in<QLabel>(console, QStringLiteral("Label%1").arg(k + 1)); }
    PictureBox* palettePicture() { return in<PictureBox>(picker, QStringLiteral("picPalette")); }
    Slider* pickerSlider(int i) { return in<Slider>(picker, QStringLiteral("sliColor(%1)").arg(i)); }

    // Which of the three colour captions are bold, as "010".
    std::string boldLabels() {
        std::string bold;
        for (int k = 0; k < 3; ++k) bold += colorLabel(k)->font().bold() ? '1' : '0';
        return bold;
    }

    // A click as the user makes it: on the indicator of an option or check
    // box (short captions leave the middle bare), in the middle of anything else.
    static void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
        const bool isButton = qobject_cast<QAbstractButton*>(widget) != nullptr;
        const QPoint at = isButton ? QPoint(6, widget->height() / 2) : widget->rect().center();
        QTest::mouseClick(widget, button, Qt::NoModifier, at);
    }

    // A right press and release on the rainbow box: the press opens the
    // rainbow options; the release keeps the next test's mouse state clean.
    void rightClickRainbowBox() {
        QWidget* box = rainbowBox();
        QTest::mousePress(box, Qt::RightButton, Qt::NoModifier, box->rect().center());
        QTest::mouseRelease(box, Qt::RightButton, Qt::NoModifier, box->rect().center());
    }

    // A left click on the palette cell at (column, row).
    void clickPaletteCell(int column, int row) {
        PictureBox* box = palettePicture();
        const int border = box->borderWidth();
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8 * column + 6 + border, 6 * row + 5 + border));
    }

    static RgbColor pixel(const PictureBox* box, int x, int y) {
        const QColor c = box->surface().image().pixelColor(x, y);
        return {c.red(), c.green(), c.blue()};
    }

    AppState state;
    PaletteTable palette;
    WindowOwner windows;
    ConsoleWindow console;
    // Made once the console's windows can carry out its steps.
    std::optional<DesignFiles> files;
    ColorPicker& picker = windows.picker();
    RainbowWindow& rainbow = windows.rainbow();
    int endRequests = 0;
};

}  // namespace lumivane::test

namespace lumivane {
inline std::ostream& operator<<(std::ostream& os, const RgbColor& c) {
    return os << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}
}  // namespace lumivane
