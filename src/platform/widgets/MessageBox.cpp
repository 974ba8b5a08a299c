#include "platform/widgets/MessageBox.h"

#include <QMessageBox>

namespace lumivane {

void showStopMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral(" Lumivane"), text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace lumivane
