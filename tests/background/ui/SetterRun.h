#pragma once
// Set as Desktop Background run to its end through the session's desktop,
// the test waiting in an event loop of its own for the report.
#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "background/BackgroundSetter.h"
#include "background/ui/BackgroundPictureRun.h"
#include "background/ui/SessionDesktop.h"
#include "model/Defaults.h"

namespace lumivane::test {

// What a test gives of the session: its environment and how the desktop is reached.
struct TestSession {
    BackgroundSession session;
    DesktopLink link;
};

// The start-up design set as the background of `screens`; `picturesAsked`
// sees the pictures' jobs before they are made.
inline BackgroundReport setAndWait(const TestSession& s, const std::vector<ScreenArea>& screens,
                                   const std::function<void(const std::vector<PictureJob>&)>& picturesAsked = {}) {
    const AppState state = startupState();
    SessionDesktop desktop(s.link, [&](const std::vector<PictureJob>& jobs, PicturesWork& work,
                                       const PictureRowsSeen& seen) {
        if (picturesAsked) picturesAsked(jobs);
        return makeBackgroundPictures(state, jobs, work, hardwareThreads(), seen);
    });
    BackgroundSetter setter(desktop, s.session);
    BackgroundReport report;
    QEventLoop loop;
    setter.start(screens, [&](const BackgroundReport& ended) {
        report = ended;
        loop.quit();
    });
    if (setter.running()) loop.exec();
    return report;
}

}  // namespace lumivane::test
