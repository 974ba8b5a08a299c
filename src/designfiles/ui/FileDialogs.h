#pragma once
#include <QString>
#include <memory>
#include <optional>

#include "designfiles/FileCommands.h"
#include "platform/widgets/FileDialogIcons.h"

class QFileDialog;
class QWidget;

namespace lumivane {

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
