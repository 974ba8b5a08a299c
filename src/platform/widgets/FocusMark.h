#pragma once
#include <QRect>

class QPainter;
class QWidget;

namespace lumivane {

// The mark of the control that has the keyboard, on the controls the program
// draws itself: a dotted rectangle, black dots on white, one pixel wide just
// inside `area`. It shows on any colour a colour box or picture may hold.
void paintFocusMark(QPainter& painter, const QRect& area);

// A window the keyboard is about to bring up (the window keys) says so, for
// a control that shows its mark only when the keyboard brought the focus:
// the window system's activation that follows names no key.
void noteKeyboardActivation(QWidget& window);
// Whether the window's activation came from the keyboard; asking forgets it.
bool takeKeyboardActivation(QWidget& window);

}  // namespace lumivane
