#pragma once
#include <QAccessible>
#include <QString>

class QWidget;

namespace lumivane {

// Lets a control the program draws itself speak to screen readers as a
// standard one would: its role, its name, and whether it can be pressed. A
// press from the screen reader is the same Space key the keyboard gives, so
// the control has one way to be worked. Set before the control is first
// asked for (before it is shown).
void makeAccessible(QWidget& control, QAccessible::Role role, const QString& name, bool pressable);

}  // namespace lumivane
