#include "background/ui/BackgroundCommandLine.h"

#include <QCoreApplication>

#include "background/BackgroundReport.h"
#include "background/BackgroundSetter.h"
#include "background/ui/BackgroundPictureRun.h"
#include "background/ui/SessionDesktop.h"
#include "design/DesignFile.h"
#include "model/ClampDesign.h"
#include "model/Defaults.h"

namespace lumivane {

ExitStatus runSetBackground(const std::optional<std::string>& designPath, const std::vector<ScreenArea>& screens,
                            std::ostream& out, std::ostream& err) {
    AppState state = startupState();
    BackgroundReport report;
    if (designPath) {
        if (const StepStatus read = readData(state, *designPath); !read) {
            report = designUnreadableReport(*designPath, withLineFeeds(read.failure().message()));
            err << "lumivane: " << report.message << "\n";
            return report.exitStatus;
        }
        clampDesign(state.design);
    }
    SessionDesktop desktop(DesktopLink{}, [&state](const std::vector<PictureJob>& jobs, PicturesWork& work,
                                                   const PictureRowsSeen& seen) {
        return makeBackgroundPictures(state, jobs, work, hardwareThreads(), seen);
    });
    BackgroundSetter setter(desktop, BackgroundSession::current());
    // The answers come through the program's own event loop, which ends with the setting.
    setter.start(screens, [&report](const BackgroundReport& ended) {
        report = ended;
        QCoreApplication::exit(0);
    });
    if (setter.running()) QCoreApplication::exec();
    (report.failed ? err << "lumivane: " : out) << report.message << "\n";
    return report.exitStatus;
}

}  // namespace lumivane
