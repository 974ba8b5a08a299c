#pragma once
#include <QString>

class QWidget;

namespace lumivane {

// A failure report: critical icon, one OK button, titled " Lumivane".
void showStopMessage(QWidget* parent, const QString& text);
// A note that something is done: information icon, one OK button, titled " Lumivane".
void showNoteMessage(QWidget* parent, const QString& text);

}  // namespace lumivane
