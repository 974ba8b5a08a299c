#include "app/ui/WindowOwner.h"

#include <QEvent>

#include "about/ui/AboutBox.h"
#include "console/WindowRestore.h"
#include "console/ui/ConsoleWindow.h"

namespace lumivane {

WindowOwner::WindowOwner(AppState& state, const PaletteTable& palette)
    : state_(state), picker_(state, palette), rainbow_(state), helpFile_(helpFilePath()) {}

WindowOwner::~WindowOwner() {
    if (console_) console_->removeEventFilter(this);
}

void WindowOwner::attachConsole(ConsoleWindow& console) {
    console_ = &console;
    // The picker stands at the console's outer right edge, level with its top.
    picker_.setAnchor([&console] {
        const QRect outer = console.frameGeometry();
        return QPoint(outer.x() + outer.width(), outer.y());
    });
    connect(&picker_, &ColorPicker::patternColorWritten, &console, &ConsoleWindow::paintColorBox);
    connect(&picker_, &ColorPicker::patternColorChosen, &console, &ConsoleWindow::setBoldColorLabel);
    rainbow_.setRainbowBoxTicked([&console] { return console.rainbowBoxTicked(); });
    // The window system may tell the console's frame only after the first
    // showing: the picker follows until the user moves it.
    console.installEventFilter(this);
}

bool WindowOwner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == console_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        picker_.followAnchor();
    return QObject::eventFilter(watched, event);
}

void WindowOwner::showColorPicker() { picker_.showPicker(); }

void WindowOwner::hideColorPicker() { picker_.hidePicker(); }

void WindowOwner::pointPickerAt(int target, int index) { picker_.pointPickerAt(target, index); }

void WindowOwner::consoleColorBoxClicked(int index) { picker_.consoleColorBoxClicked(index); }

void WindowOwner::openRainbowWindow() {
    state_.working.rainbowWindowOpen = true;
    if (console_) rainbow_.open(console_->rainbowWindowPlace());
}

void WindowOwner::closeRainbowWindow() {
    state_.working.rainbowWindowOpen = false;
    rainbow_.unload();
}

// The viewer stands in for the platform's help call; what it finds, or
// fails to find, it reports itself.
void WindowOwner::showHelp(HelpRequest request) { help_.showHelp(console_, helpFile_, request.command, request.data); }

void WindowOwner::showAboutBox() {
    AboutBox box(state_.working, console_);
    box.exec();
}

void WindowOwner::consoleMinimised() {
    picker_.unload();
    rainbow_.unload();
}

void WindowOwner::consoleRestored() {
    for (const RestorableWindow window : windowsToRestore(state_.working)) {
        switch (window) {
            case RestorableWindow::Rainbow:
                if (console_) rainbow_.open(console_->rainbowWindowPlace());
                break;
            case RestorableWindow::ColorPicker: picker_.showPicker(); break;
            default: break;  // the picture window and dialogs arrive with their commands
        }
    }
}

void WindowOwner::consoleClosing() {
    rainbow_.unload();
    picker_.unload();
}

}  // namespace lumivane
