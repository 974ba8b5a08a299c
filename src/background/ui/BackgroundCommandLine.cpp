/*
 * Sets the background without a window: it loads the design, runs BackgroundSetter on the
 * process's own session, and prints the report's message. The exit status comes from the report on
 * both paths.
 */
#include "background/ui/BackgroundCommandLine.h"

#include "background/BackgroundReport.h"
#include "background/ui/BackgroundPictureRun.h"
#include "background/ui/BackgroundSetter.h"
#include "design/DesignFile.h"
#include "model/ClampDesign.h"
#include "model/Defaults.h"

namespace lumivane {

int runSetBackground(const std::optional<std::string>& designPath, const std::vector<ScreenArea>& screens,
                     std::ostream& out, std::ostream& err) {
    AppState state = startupState();
    BackgroundReport report;
    if (designPath) {
        // An unreadable design returns before a setter exists, so the desktop and the picture
        // folder are left untouched.
        if (const auto failure = readData(state, *designPath)) {
            report = designUnreadableReport(*designPath, withLineFeeds(failure->message()));
            err << "lumivane: " << report.message << "\n";
            return report.exitStatus;
        }
        // Values read from a file may lie outside the design's ranges.
        clampDesign(state.design);
    }
    BackgroundSetter setter(BackgroundSession::current());
    report = setter.run(screens, [&](const std::vector<PictureJob>& jobs) {
        PicturesWork work(jobs.size());
        return makeBackgroundPictures(state, jobs, work);
    });
    (report.failed ? err << "lumivane: " : out) << report.message << "\n";
    return report.exitStatus;
}

}  // namespace lumivane
