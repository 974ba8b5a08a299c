#pragma once
#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QString>

class QFileDialog;

namespace lumivane {

// Icons and type names of the files a file dialog lists, decided by each
// file's kind and name alone. Qt's own provider reads a file's first bytes
// to tell its type, and a read of a pipe, a device or /proc/kmsg may never
// return: listing a folder must not be able to stop the program.
class NameOnlyFileIcons : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QMimeDatabase mimes_;
};

// Makes `dialog` Qt's own and lists `folder` in it with `icons`, which must
// outlive it. The dialog must have been made in a folder of no concern (the
// program's own): Qt's icons would read the files it listed first.
void listWithNameOnlyIcons(QFileDialog& dialog, NameOnlyFileIcons& icons, const QString& folder);

}  // namespace lumivane
