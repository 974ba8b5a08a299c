/*
 * Makes and writes the picture through runWatched(), handing it the window's texts and the
 * callbacks that read progress and ask for a stop.
 */
#include "export/ui/ExportRun.h"

#include <QFileInfo>

#include "platform/QtTextPrinter.h"

namespace lumivane {

ExportResult runExport(QWidget* parent, const AppState& state, const ExportPlan& plan,
                       const ExportRunOptions& options) {
    // The lambdas below hold both of these by reference, so they must outlive the run.
    WorkProgress work;
    ExportResult result;
    const QString fileName = QFileInfo(QString::fromStdString(plan.target.path)).fileName();
    const WatchedWork watched{QStringLiteral(" Export Picture"), QStringLiteral("frmExportProgress"),
                              QStringLiteral("Making %1 ...").arg(fileName), [&work] { return work.done(); },
                              [&work] { work.requestStop(); }};
    runWatched(
        parent, watched,
        [&, copy = state]() mutable {
            // The lambda's own copy of the state is moved out here, so it serves for one call.
            result = writeExportedPicture(std::move(copy), plan, &QtTextPrinter::shared(), work, options.threads);
        },
        {options.progressAfterMs, options.progressShown});
    return result;
}

}  // namespace lumivane
