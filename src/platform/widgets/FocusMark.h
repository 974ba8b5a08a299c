#pragma once
#include <QRect>

class QPainter;

namespace lumivane {

// The mark of the control that has the keyboard, on the controls the program
// draws itself: a dotted rectangle, black dots on white, one pixel wide just
// inside `area`. It shows on any colour a colour box or picture may hold.
void paintFocusMark(QPainter& painter, const QRect& area);

}  // namespace lumivane
