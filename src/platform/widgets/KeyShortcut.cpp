/*
 * Reads the key text in its language-independent form and makes a shortcut that `parent` owns.
 */
#include "platform/widgets/KeyShortcut.h"

#include <QKeySequence>
#include <QShortcut>
#include <QString>
#include <QWidget>

namespace lumivane {

QShortcut* keyShortcut(const char* keys, QWidget* parent) {
    return new QShortcut(QKeySequence(QString::fromLatin1(keys), QKeySequence::PortableText), parent);
}

}  // namespace lumivane
