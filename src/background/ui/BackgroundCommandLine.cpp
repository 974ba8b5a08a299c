#include "background/ui/BackgroundCommandLine.h"

#include <QCoreApplication>

#include "background/BackgroundReport.h"
#include "background/BackgroundSetter.h"
#include "background/ui/BackgroundPictureRun.h"
#include "background/ui/SessionDesktop.h"
#include "chance/ChanceDesign.h"
#include "chance/ChanceSeed.h"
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

// The designs, read or made, set as the background (`dark` for dark mode
// when given): what was set on `out`, why not on `err`.
ExitStatus setAsBackground(const AppState& state, const AppState* dark, const std::vector<ScreenArea>& screens,
                           std::ostream& out, std::ostream& err) {
    BackgroundReport report;
    SessionDesktop desktop(DesktopLink{}, [&state, dark](const std::vector<PictureJob>& jobs, PicturesWork& work,
                                                         const PictureRowsSeen& seen) {
        return makeBackgroundPictures(state, jobs, work, hardwareThreads(), seen, dark);
    });
    BackgroundSetter setter(desktop, BackgroundSession::current());
    if (dark) setter.modes = BackgroundModes::LightAndDark;
    // The answers come through the program's own event loop, which ends with the setting.
    setter.start(screens, [&report](const BackgroundReport& ended) {
        report = ended;
        QCoreApplication::exit(0);
    });
    if (setter.running()) QCoreApplication::exec();
    (report.failed ? err << "lumivane: " : out) << report.message << "\n";
    return report.exitStatus;
}

}  // namespace

ExitStatus runSetBackground(const std::optional<std::string>& designPath, const std::vector<ScreenArea>& screens,
                            std::ostream& out, std::ostream& err, const std::optional<std::string>& darkDesignPath) {
    AppState state = startupState();
    AppState dark = startupState();
    BackgroundReport report;
    if (designPath && !readDesign(state, *designPath, err, report)) return report.exitStatus;
    if (darkDesignPath && !readDesign(dark, *darkDesignPath, err, report)) return report.exitStatus;
    return setAsBackground(state, darkDesignPath ? &dark : nullptr, screens, out, err);
}

ExitStatus runSetChanceBackground(std::uint64_t seed, const std::vector<ScreenArea>& screens, std::ostream& out,
                                  std::ostream& err) {
    AppState state = startupState();
    state.design = chanceDesign(seed);
    out << seedLine(seed) << "\n" << std::flush;
    return setAsBackground(state, nullptr, screens, out, err);
}

}  // namespace lumivane
