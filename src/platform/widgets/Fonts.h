#pragma once
#include <QFont>

namespace lumivane {

// Arial at a point size, the face every window and control of the program uses.
QFont arial(double points, bool bold = false);

}  // namespace lumivane
