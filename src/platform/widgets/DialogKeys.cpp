/*
 * Tests for Enter and plain Esc, and turns Enter on a push button into a click.
 */
#include "platform/widgets/DialogKeys.h"

#include <QPushButton>

namespace lumivane {

bool isEnterKey(const QEvent* event) {
    // The type is checked before the cast below, which is valid only for key events.
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool clickButtonOnEnter(QObject* watched, QEvent* event) {
    if (!isEnterKey(event)) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button) return false;
    // A disabled button ignores click(), yet the event is still reported as handled.
    button->click();
    return true;
}

bool isPlainEscape(const QKeyEvent* event) {
    return event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
}

}  // namespace lumivane
