/*
 * Draws and writes the pictures of a setting one by one, in the order of the jobs, and hands back
 * the first failure or an empty result when all are written.
 */
#include "background/ui/BackgroundPictureRun.h"

#include <system_error>
#include <thread>

#include "platform/QtTextPrinter.h"

namespace lumivane {

ExportResult makeBackgroundPictures(const AppState& state, const std::vector<PictureJob>& jobs, PicturesWork& work,
                                    unsigned threads, const PictureRowsSeen& seen, const AppState* dark) {
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // The failure names the first picture that was not begun; those before it are already
        // written.
        if (work.stopRequested()) return ExportFailure{ExportFailure::Stopped, jobs[i].path, {}};
        const ExportPlan plan{{jobs[i].path, PictureFormat::Png}, jobs[i].size, jobs[i].dpi};
        WorkProgress& part = work.begin(i);
        ExportResult result;
        RowsSeen rowsSeen;
        if (seen) rowsSeen = [&seen, i](int top, const PixelImageView& rows) { seen(i, top, rows); };
        const AppState& design = jobs[i].dark && dark ? *dark : state;
        const auto make = [&] {
            result = writeExportedPicture(design, plan, &QtTextPrinter::shared(), part, threads, rowsSeen);
        };
        // The join keeps the pictures one at a time and the captured references valid. Where no
        // thread can be started, the picture is made on the calling thread instead.
        try {
            std::thread(make).join();
        } catch (const std::system_error&) {
            make();
        }
        if (!result) return result;
    }
    return {};
}

}  // namespace lumivane
