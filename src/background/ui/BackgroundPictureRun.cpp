/*
 * Works through the picture jobs in order, writing each as a PNG, and returns at the first one
 * that fails or when a stop is requested.
 */
#include "background/ui/BackgroundPictureRun.h"

#include <system_error>
#include <thread>

#include "platform/QtTextPrinter.h"

namespace lumivane {

PicturesMade makeBackgroundPictures(const AppState& state, const std::vector<PictureJob>& jobs, PicturesWork& work,
                                    unsigned threads) {
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (work.stopRequested()) return {ExportOutcome::Stopped, {}, {}};
        const ExportPlan plan{{jobs[i].path, PictureFormat::Png}, jobs[i].size, jobs[i].dpi};
        WorkProgress& part = work.begin(i);
        ExportResult result;
        const auto make = [&] { result = writeExportedPicture(state, plan, &QtTextPrinter::shared(), part, threads); };
        // Joining at once keeps the pictures sequential. If the system cannot start a thread, the
        // constructor throws and the picture is made on the calling thread instead.
        try {
            std::thread(make).join();
        } catch (const std::system_error&) {
            make();
        }
        if (result.outcome != ExportOutcome::Written) return {result.outcome, jobs[i].path, result.reason};
    }
    return {};
}

}  // namespace lumivane
