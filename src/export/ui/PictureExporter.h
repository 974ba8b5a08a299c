#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "export/ExportPlan.h"
#include "export/ui/ExportDialog.h"
#include "export/ui/ExportRun.h"
#include "model/AppState.h"

class QWidget;

namespace lumivane {

class RecentPlaces;

// Export Picture: the dialog for the file, its format and the picture's
// size, then the picture made and written as lumivane-render makes it, with
// progress when it takes a while. The dialog remembers its folder and
// format while the program runs; it starts the first time in the folder an
// earlier run last exported to. The user's answers can be replaced, so
// window tests give them without a modal loop.
class PictureExporter {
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
    PictureExporter(AppState& state, RecentPlaces& recent, std::function<std::optional<ShownPicture>()> windowPicture);

    // The whole command, its dialog and messages over `parent` (the console),
    // which also tells which screen "Screen size" means.
    void run(QWidget* parent);

    // What the dialog offers when it opens.
    ExportDialogRequest dialogRequest(QWidget* parent) const;
    const ExportMemory& memory() const { return memory_; }

    // Told when the dialog is closed by "Set as Desktop Background".
    std::function<void()> backgroundRequested;
    // Stand-ins for the user's answers; the real dialog and message box when unset.
    std::function<std::optional<ExportPlan>(const ExportDialogRequest&)> planChooser;
    std::function<void(const QString& message)> messageShown;
    // How the export runs: when its progress appears, on how many threads.
    ExportRunOptions runOptions;

private:
    void tell(QWidget* parent, const QString& message);

    AppState& state_;
    RecentPlaces& recent_;
    std::function<std::optional<ShownPicture>()> windowPicture_;
    ExportMemory memory_;
};

}  // namespace lumivane
