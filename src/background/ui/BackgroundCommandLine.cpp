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

namespace {

// The design at `path` into `state`, clamped; false with the report said on `err`.
bool readDesign(AppState& state, const std::string& path, std::ostream& err, BackgroundReport& report) {
    if (const StepStatus read = readData(state, path); !read) {
        report = designUnreadableReport(path, withLineFeeds(read.failure().message()));
        err << "lumivane: " << report.message << "\n";
        return false;
    }
    clampDesign(state.design);
    return true;
}

}  // namespace

ExitStatus runSetBackground(const std::optional<std::string>& designPath, const std::vector<ScreenArea>& screens,
                            std::ostream& out, std::ostream& err, const std::optional<std::string>& darkDesignPath) {
    AppState state = startupState();
    AppState dark = startupState();
    BackgroundReport report;
    if (designPath && !readDesign(state, *designPath, err, report)) return report.exitStatus;
    if (darkDesignPath && !readDesign(dark, *darkDesignPath, err, report)) return report.exitStatus;
    SessionDesktop desktop(DesktopLink{}, [&state, &dark](const std::vector<PictureJob>& jobs, PicturesWork& work,
                                                          const PictureRowsSeen& seen) {
        return makeBackgroundPictures(state, jobs, work, hardwareThreads(), seen, &dark);
    });
    BackgroundSetter setter(desktop, BackgroundSession::current());
    if (darkDesignPath) setter.modes = BackgroundModes::LightAndDark;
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
