/*
 * Moves the keyboard between the program's shown windows, by shortcut or by object name. Both ways
 * collect the eligible top-level windows afresh and end in activate(), which raises the chosen
 * window and picks the control to focus. Windows are told apart by object name alone.
 */
#include "console/ui/WindowKeys.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

#include "console/AccessKeys.h"
#include "console/WindowCycle.h"
#include "platform/widgets/FocusMark.h"
#include "platform/widgets/KeyShortcut.h"

namespace lumivane {
namespace {

// The program's own windows on the screen: no tips, menus or splash.
std::vector<QWidget*> shownWindows() {
    std::vector<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        // Qt counts a minimized window as visible, so it needs its own test.
        if (!w->isVisible() || w->isMinimized()) continue;
        if (type != Qt::Window && type != Qt::Tool && type != Qt::Dialog) continue;
        windows.push_back(w);
    }
    return windows;
}

void activate(QWidget& window) {
    noteKeyboardActivation(window);
    window.raise();
    window.activateWindow();
    // Qt remembers the window's last focused child, so the user returns to the same control.
    if (QWidget* focus = window.focusWidget()) {
        focus->setFocus(Qt::TabFocusReason);
        return;
    }
    // A window that names where its keyboard starts.
    if (window.focusProxy()) {
        window.setFocus(Qt::TabFocusReason);
        return;
    }
    // The focus chain is a ring, so coming back to the window means no control can take the focus.
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window) && w->isEnabled() && window.isAncestorOf(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void walk(bool backwards) {
    const std::vector<QWidget*> windows = shownWindows();
    std::vector<std::string> names;
    // Names and windows share their indexes, so the index from nextWindow picks the window
    // directly.
    for (const QWidget* w : windows) names.push_back(w->objectName().toStdString());
    const QWidget* active = QApplication::activeWindow();
    const std::string current = active ? active->objectName().toStdString() : std::string();
    if (const auto next = nextWindow(names, current, backwards)) activate(*windows[*next]);
}

}  // namespace

void bindWindowKeys(QWidget& owner) {
    for (const bool backwards : {false, true}) {
        QShortcut* keys = keyShortcut(backwards ? kPreviousWindowKeys : kNextWindowKeys, &owner);
        // The default context would answer only while the owner's window is active.
        keys->setContext(Qt::ApplicationShortcut);
        QObject::connect(keys, &QShortcut::activated, &owner, [backwards] { walk(backwards); });
    }
}

bool giveKeyboardTo(const QString& objectName) {
    for (QWidget* w : shownWindows()) {
        if (w->objectName() != objectName) continue;
        activate(*w);
        return true;
    }
    return false;
}

}  // namespace lumivane
