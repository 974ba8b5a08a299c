#pragma once
#include <QString>

class QGroupBox;
class QWidget;

namespace lumivane {

// A frame with its caption on its top line, in Arial 8.25, so that its whole
// height holds controls. Set on each frame rather than on its window: a
// window's style sheet would restyle every dialog it owns.
QGroupBox* makeGroupFrame(const QString& caption, QWidget* parent, const QString& objectName);

}  // namespace lumivane
