#pragma once
#include <QRadioButton>

namespace lumivane {

// An option of a group the program keeps one of selected itself, across
// containers (it is not auto-exclusive). To a screen reader it is still a
// radio button, with its state, where Qt would call it a tick box.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& caption, QWidget* parent);
};

}  // namespace lumivane
