/*
 * Builds a captioned group box with its own font and style sheet; a parent, if given, owns it.
 */
#include "platform/widgets/GroupFrame.h"

#include <QGroupBox>

#include "platform/widgets/Fonts.h"

namespace lumivane {

QGroupBox* makeGroupFrame(const QString& caption, QWidget* parent, const QString& objectName) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(objectName);
    box->setFont(arial(8.25));
    // The title is placed from the margin's edge, so the top margin makes room for it.
    box->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); margin-top: 0.5em; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
    return box;
}

}  // namespace lumivane
