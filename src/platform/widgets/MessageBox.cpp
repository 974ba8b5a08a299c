/*
 * Shows message boxes with one OK button through a shared helper; they differ only in icon.
 */
#include "platform/widgets/MessageBox.h"

#include <QMessageBox>

namespace lumivane {

namespace {

void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QStringLiteral(" Lumivane"), text, QMessageBox::Ok, parent);
    // Blocks in a nested event loop until the box is closed.
    box.exec();
}

}  // namespace

void showStopMessage(QWidget* parent, const QString& text) { showMessage(parent, QMessageBox::Critical, text); }

void showNoteMessage(QWidget* parent, const QString& text) { showMessage(parent, QMessageBox::Information, text); }

}  // namespace lumivane
