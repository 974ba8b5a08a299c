#pragma once
#include <QDialog>
#include <functional>

#include "export/PictureExport.h"
#include "model/AppState.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace lumivane {

// The progress of an export that takes a while: how much is done, and a
// Cancel button that stops the work. It stays until the work has stopped.
class ExportProgress : public QDialog {
    Q_OBJECT
public:
    ExportProgress(QWidget* parent, const QString& fileName, WorkProgress& work);

    // Shows the work's share done.
    void showDone();
    QPushButton* cancelButton() const { return cancel_; }

    // Escape and the window's close button cancel too.
    void reject() override;

private:
    WorkProgress& work_;
    QLabel* caption_;
    QProgressBar* bar_;
    QPushButton* cancel_;
};

struct ExportRunOptions {
    // The progress appears once the work has taken this long.
    int progressAfterMs = 500;
    unsigned threads = hardwareThreads();
    // Told when the progress appears: tests press its Cancel button here.
    std::function<void(ExportProgress&)> progressShown;
};

// Exports the picture of a copy of `state` by the plan (writeExportedPicture)
// on another thread, so the windows keep painting. Until the progress appears
// the user's input waits; from then on the progress blocks the program's
// other windows. Returns once the work has ended, written or not; a program
// that ends meanwhile stops it.
ExportResult runExport(QWidget* parent, const AppState& state, const ExportPlan& plan,
                       const ExportRunOptions& options = {});

}  // namespace lumivane
