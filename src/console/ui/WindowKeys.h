#pragma once

class QString;
class QWidget;

namespace lumivane {

// F6 and Shift+F6 in every window of the program, owned by `owner`: the
// keyboard to the next or previous window shown, in WindowCycle's order.
void bindWindowKeys(QWidget& owner);

// Activates the shown window of that object name and puts the keyboard in
// it (on its last focused control, else its first); false when none is shown.
bool giveKeyboardTo(const QString& objectName);

}  // namespace lumivane
