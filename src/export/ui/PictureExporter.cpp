/*
 * Carries the export command from dialog to written file. run() gets a plan, marks the program
 * busy and hands a copy of the design state to a thread; the callback that follows ends the busy
 * state, reports the outcome and emits finished(). The last folder and format live in choices_ and
 * feed the next dialogRequest(). The thread, the busy progress and the destructor all reach the
 * work through work_, so that object has to outlive the thread's use of it.
 */
#include "export/ui/PictureExporter.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include "platform/QtTextPrinter.h"
#include "platform/widgets/MessageBox.h"
#include "recent/ui/RecentPlaces.h"

namespace lumivane {
namespace {

// The first export of a run goes where an earlier run last exported, else to
// the user's pictures, or home where there are none.
QString firstFolder(const RecentPlaces& recent) {
    const std::string remembered = recent.picturesFolder();
    if (!remembered.empty()) return QString::fromStdString(remembered);
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace

PictureExporter::PictureExporter(AppState& state, RecentPlaces& recent, BusyState& busy,
                                 std::function<std::optional<ShownPicture>()> windowPicture)
    : state_(state), recent_(recent), busy_(busy), windowPicture_(std::move(windowPicture)) {}

PictureExporter::~PictureExporter() {
    // Only asks. thread_ is the last member and so is destroyed first, while the WorkProgress its
    // job reports to still exists.
    if (work_) work_->requestStop();
}

ExportDialogRequest PictureExporter::dialogRequest(QWidget* parent) const {
    ExportDialogRequest request;
    request.folder = choices_.folder.empty() ? firstFolder(recent_).toStdString() : choices_.folder;
    request.fileName = offeredExportName(choices_.format);
    request.backgroundKeys = backgroundKeys;
    request.format = choices_.format;
    const std::optional<ShownPicture> shown = windowPicture_ ? windowPicture_() : std::nullopt;
    request.size = defaultExportSize(shown ? std::optional(shown->size) : std::nullopt, state_.design, state_.working);
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // Qt gives the size in device-independent pixels, so the ratio goes along: 1280 by 720 at
        // 1.5 is 1920 by 1080 on the screen itself.
        request.screen = nativeScreenSize(screen->size().width(), screen->size().height(), screen->devicePixelRatio());
    } else {
        request.screen = request.size;
    }
    return request;
}

void PictureExporter::tell(QWidget* parent, const QString& message) {
    if (messageShown) {
        messageShown(message);
    } else {
        showStopMessage(parent, message);
    }
}

void PictureExporter::run(QWidget* parent) {
    if (busy_.busy()) return;
    const ExportDialogRequest request = dialogRequest(parent);
    const ExportDialogAnswer answer =
        planChooser ? ExportDialogAnswer{planChooser(request)} : runExportDialog(parent, request);
    // Handled before the plan is looked at, since an answer may ask for the background and hold no
    // plan.
    if (answer.setBackground && backgroundRequested) backgroundRequested();
    std::optional<ExportPlan> plan = answer.plan;
    if (!plan) return;
    // The texts print as the picture window prints them, whatever the size.
    const std::optional<ShownPicture> shown = windowPicture_ ? windowPicture_() : std::nullopt;
    plan->dpi = shown ? shown->dpi : 96;
    // Remembered before the work starts, so a failed or stopped export still sets what the next
    // dialog offers.
    rememberExport(choices_, plan->target);

    parent_ = parent;
    work_ = std::make_unique<WorkProgress>();
    WorkProgress* work = work_.get();
    const QString fileName = QFileInfo(QString::fromStdString(plan->target.path)).fileName();
    busy_.enter(parent,
                {QStringLiteral(" Export Picture"), QStringLiteral("frmExportProgress"),
                 QStringLiteral("Making %1 ...").arg(fileName), [work] { return work->done(); }, [work] { work->requestStop(); }},
                progress);
    auto result = std::make_shared<ExportResult>();
    // The state is copied here, on the calling thread, so edits made during the export do not
    // reach the picture.
    thread_.start(
        [result, work, threads = threads, copy = state_, chosen = *plan]() mutable {
            *result = writeExportedPicture(std::move(copy), chosen, &QtTextPrinter::shared(), *work, threads);
        },
        [this, result, chosen = *plan] {
            // Left first, so that the message and the receivers of finished() no longer find this
            // export holding the program busy.
            busy_.leave();
            written(chosen, *result);
            emit finished();
        });
}

void PictureExporter::written(const ExportPlan& plan, const ExportResult& result) {
    if (result) return recent_.pictureExported(plan.target.path);
    std::string message = exportFailureMessage(result.failure());
    // Here, unlike for the background, the size is the user's to choose.
    if (result.failure().kind == ExportFailure::OutOfMemory) message += " Choose a smaller size.";
    // parent_ is a QPointer: a parent deleted during the export is null here, not dangling.
    if (!message.empty()) tell(parent_, QString::fromStdString(message));
}

}  // namespace lumivane
