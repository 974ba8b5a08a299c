#include "platform/widgets/OptionButton.h"

#include "platform/widgets/AccessibleControl.h"

namespace lumivane {

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    setAutoExclusive(false);
    // Set on this class, which Qt's own accessibility does not know: the
    // program's role is asked for before any of Qt's.
    makeAccessible(*this, QAccessible::RadioButton, caption, true);
}

}  // namespace lumivane
