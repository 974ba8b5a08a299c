#pragma once
#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QString>
#include <memory>
#include <optional>

#include "console/FileCommands.h"

class QFileDialog;
class QWidget;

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

// The file dialog for a design, set up and not yet shown. It lists files
// with `icons`, which must outlive it.
std::unique_ptr<QFileDialog> makeFileDialog(QWidget* parent, const FileDialogRequest& request, NameOnlyFileIcons& icons);

// The platform's file dialog for a design: "LMV Files (*.lmv)" first, then
// "All Files"; a Save dialog asks before overwriting. Nothing when cancelled.
std::optional<ChosenFile> runFileDialog(QWidget* parent, const FileDialogRequest& request);

// " Save As Bitmap File?" with Yes and No and the information icon; true on Yes.
bool askSaveBitmapQuestion(QWidget* parent);

// Tells that a bitmap file was not written: its path and the reason.
void showBitmapNotWritten(QWidget* parent, const QString& path, const QString& reason);

}  // namespace lumivane
