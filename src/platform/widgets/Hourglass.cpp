/*
 * Pushes the wait pointer onto Qt's override stack and pops it again, so nested ones balance.
 */
#include "platform/widgets/Hourglass.h"

#include <QApplication>

namespace lumivane {

Hourglass::Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }

Hourglass::~Hourglass() { QApplication::restoreOverrideCursor(); }

}  // namespace lumivane
