#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "export/ExportPlan.h"
#include "export/PictureExport.h"
#include "export/ui/ExportDialog.h"
#include "model/AppState.h"
#include "platform/widgets/BusyState.h"
#include "platform/widgets/ThreadJob.h"
#include "raster/ParallelWork.h"

class QWidget;

namespace lumivane {

class RecentPlaces;

// Export Picture: the dialog for the file, its format and the picture's
// size, then the picture made and written as lumivane-render makes it, with
// progress and Cancel when it takes a while: the picture is made of a copy
// of the design on a thread of its own while the program is busy, and the
// file is byte for byte lumivane-render's. The dialog remembers its folder and
// format while the program runs; it starts the first time in the folder an
// earlier run last exported to. The user's answers can be replaced, so
// window tests give them without a modal loop.
class PictureExporter : public QObject {
    Q_OBJECT
public:
    // The picture window's picture: its size, and the dots per inch its texts
    // print at (more than 96 on a scaled screen).
    struct ShownPicture {
        PictureSizePixels size;
        int dpi = 96;
    };
    // `windowPicture` gives the picture window's picture once the window has
    // been shown, else nothing: the export then prints as lumivane-render
    // does by default, at 96 dots per inch.
    PictureExporter(AppState& state, RecentPlaces& recent, BusyState& busy,
                    std::function<std::optional<ShownPicture>()> windowPicture);
    // A program that ends meanwhile stops the export; no file is left.
    ~PictureExporter() override;

    // The whole command, its dialog and messages over `parent` (the console),
    // which also tells which screen "Screen size" means; nothing while the
    // program is busy with other work.
    void run(QWidget* parent);
    bool running() const { return thread_.running(); }

    // What the dialog offers when it opens.
    ExportDialogRequest dialogRequest(QWidget* parent) const;
    const ExportChoices& choices() const { return choices_; }

    // Told when the dialog is closed by "Set as Desktop Background", whose
    // keys its button's tip names.
    std::function<void()> backgroundRequested;
    std::string backgroundKeys;
    // Stand-ins for the user's answers; the real dialog and message box when unset.
    std::function<std::optional<ExportPlan>(const ExportDialogRequest&)> planChooser;
    std::function<void(const QString& message)> messageShown;
    // How the export runs: when its progress appears, on how many threads.
    BusyOptions progress;
    unsigned threads = hardwareThreads();

signals:
    // The export has ended, written or not, and its message was shown.
    void finished();

private:
    void tell(QWidget* parent, const QString& message);
    void written(const ExportPlan& plan, const ExportResult& result);

    AppState& state_;
    RecentPlaces& recent_;
    BusyState& busy_;
    QPointer<QWidget> parent_;
    // What the export under way reports to, and asks to stop.
    std::unique_ptr<WorkProgress> work_;
    std::function<std::optional<ShownPicture>()> windowPicture_;
    ExportChoices choices_;
    ThreadJob thread_;
};

}  // namespace lumivane
