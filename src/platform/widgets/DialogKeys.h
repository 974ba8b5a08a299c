#pragma once
#include <QEvent>
#include <QKeyEvent>

namespace lumivane {

// The keys the dialogs share: Enter on a focused button presses it, as on
// the platform the dialogs were laid out for, and a plain Esc closes them.

// Whether the event is a press of Return or the keypad's Enter.
bool isEnterKey(const QEvent* event);

// Enter on a push button clicks it; true when it did, so the event is eaten.
bool clickButtonOnEnter(QObject* watched, QEvent* event);

// Esc without a modifier.
bool isPlainEscape(const QKeyEvent* event);

}  // namespace lumivane
