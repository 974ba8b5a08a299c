#include "platform/widgets/FileDialogIcons.h"

#include <QFileDialog>
#include <QFileInfo>

namespace lumivane {

QIcon NameOnlyFileIcons::icon(const QFileInfo& info) const {
    if (info.isRoot()) return icon(Drive);
    if (info.isDir()) return icon(Folder);
    if (info.isFile()) {
        const QList<QMimeType> byName = mimes_.mimeTypesForFileName(info.fileName());
        if (!byName.isEmpty()) {
            const QMimeType& mime = byName.constFirst();
            const QIcon themed = QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName()));
            if (!themed.isNull()) return themed;
        }
    }
    return icon(File);
}

QString NameOnlyFileIcons::type(const QFileInfo& info) const {
    // Qt tells folders, drives, links and other kinds apart without a read;
    // only a plain file's type would come from its content.
    if (!info.isFile()) return QFileIconProvider::type(info);
    const QList<QMimeType> byName = mimes_.mimeTypesForFileName(info.fileName());
    const QMimeType mime = byName.isEmpty() ? mimes_.mimeTypeForName(QStringLiteral("application/octet-stream"))
                                            : byName.constFirst();
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

void listWithNameOnlyIcons(QFileDialog& dialog, NameOnlyFileIcons& icons, const QString& folder) {
    // Qt's own dialog, the one whose listing these icons govern.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setDirectory(folder);
}

}  // namespace lumivane
