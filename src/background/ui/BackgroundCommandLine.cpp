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

// The design, read or made, set as the background: what was set on `out`, why not on `err`.
ExitStatus setAsBackground(const AppState& state, const std::vector<ScreenArea>& screens, std::ostream& out,
                           std::ostream& err) {
    BackgroundReport report;
    SessionDesktop desktop(DesktopLink{}, [&state](const std::vector<PictureJob>& jobs, PicturesWork& work) {
        return makeBackgroundPictures(state, jobs, work);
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

}  // namespace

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
    return setAsBackground(state, screens, out, err);
}

ExitStatus runSetChanceBackground(std::uint64_t seed, const std::vector<ScreenArea>& screens, std::ostream& out,
                                  std::ostream& err) {
    AppState state = startupState();
    state.design = chanceDesign(seed);
    out << seedLine(seed) << "\n" << std::flush;
    return setAsBackground(state, screens, out, err);
}

}  // namespace lumivane
