/*
 * Builds and runs the modal dialogs through which a design's file is picked and its bitmap is
 * asked about. A FileDialogRequest goes into makeFileDialog, which sets the dialog up;
 * runFileDialog shows it and turns the answer into a ChosenFile, or nothing. The two message boxes
 * stand apart from that path. Each exec() call holds its caller until the user has answered.
 */
#include "designfiles/ui/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace lumivane {

std::unique_ptr<QFileDialog> makeFileDialog(QWidget* parent, const FileDialogRequest& request, NameOnlyFileIcons& icons) {
    // Made in the program's own folder and given its icons before it lists
    // the request's folder: Qt's icons would read the files listed first.
    auto dialog = std::make_unique<QFileDialog>(parent, QString::fromStdString(request.title),
                                                QCoreApplication::applicationDirPath());
    listWithNameOnlyIcons(*dialog, icons, QString::fromStdString(request.folder));
    dialog->setNameFilters({QStringLiteral("LMV Files (*.lmv)"), QStringLiteral("All Files (*)")});
    dialog->selectNameFilter(QStringLiteral("LMV Files (*.lmv)"));
    // AnyFile lets a Save name a file that does not exist yet; ExistingFile makes Open insist on
    // one that does.
    dialog->setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Names reach the command as typed: no extension is added.
    dialog->setDefaultSuffix(QString());
    if (!request.fileName.empty()) dialog->selectFile(QString::fromStdString(request.fileName));
    return dialog;
}

std::optional<ChosenFile> runFileDialog(QWidget* parent, const FileDialogRequest& request) {
    // Declared before the dialog so that it is destroyed after it: the dialog uses the icons until
    // its end.
    NameOnlyFileIcons icons;
    const std::unique_ptr<QFileDialog> dialog = makeFileDialog(parent, request, icons);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
    // cleanPath resolves "." and "..": "/a/b/../x.lmv" becomes "/a/x.lmv", with "x.lmv" as the
    // name.
    const QString path = QDir::cleanPath(dialog->selectedFiles().constFirst());
    return ChosenFile{path.toStdString(), QFileInfo(path).fileName().toStdString()};
}

bool askSaveBitmapQuestion(QWidget* parent) {
    QMessageBox box(QMessageBox::Information, QStringLiteral(" Save As Bitmap File?"),
                    QStringLiteral("Do you want to save the image also as a bitmap file?"),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("bitmapQuestion"));
    return box.exec() == QMessageBox::Yes;
}

void showBitmapNotWritten(QWidget* parent, const QString& path, const QString& reason) {
    // The two-argument arg() fills both places in one pass, so a "%2" inside the path is shown as
    // it stands.
    QMessageBox box(QMessageBox::Critical, QStringLiteral(" Lumivane"),
                    QStringLiteral("The bitmap file could not be written:\n%1\n\n%2").arg(path, reason),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("bitmapNotWritten"));
    box.exec();
}

}  // namespace lumivane
