/*
 * Runs the background setter for a window. It settles the session and the screens, lets
 * BackgroundSetter do the work, and supplies a picture maker that draws under a progress window
 * with Cancel. The report that comes back decides whether a stop message, a note or nothing is
 * shown.
 */
#include "background/ui/BackgroundCommand.h"

#include <QGuiApplication>
#include <QWidget>

#include "background/ui/BackgroundPictureRun.h"
#include "background/ui/ScreenSurvey.h"
#include "platform/widgets/MessageBox.h"

namespace lumivane {
namespace {

// The portal's parent window: "x11:" and the window's id in hexadecimal, on X11.
std::string parentWindowOf(const QWidget* parent) {
    if (!parent || QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    return "x11:" + QString::number(parent->window()->winId(), 16).toStdString();
}

}  // namespace

BackgroundCommand::BackgroundCommand(AppState& state) : state_(state) {}

void BackgroundCommand::run(QWidget* parent) {
    BackgroundSession chosen = session ? session() : BackgroundSession::current();
    // A replaced session keeps the parent window it came with.
    if (!session) chosen.parentWindow = parentWindowOf(parent);
    BackgroundSetter setter(std::move(chosen));
    const BackgroundReport report =
        setter.run(screens ? screens() : windowSystemScreens(), [&](const std::vector<PictureJob>& jobs) {
            // Both live on this frame and are captured by reference, so runWatched must not return
            // before the making has ended.
            PicturesWork work(jobs.size());
            PicturesMade made;
            const WatchedWork watched{QStringLiteral(" Set as Desktop Background"),
                                      QStringLiteral("frmBackgroundProgress"),
                                      QStringLiteral("Making the background ..."), [&work] { return work.done(); },
                                      [&work] { work.requestStop(); }};
            runWatched(
                parent, watched, [&] { made = makeBackgroundPictures(state_, jobs, work, threads); }, progress);
            return made;
        });
    // A report without text ends the command silently, even for a replaced messageShown.
    if (report.message.empty()) return;
    if (messageShown) {
        messageShown(report);
    } else if (report.failed) {
        showStopMessage(parent, QString::fromStdString(report.message));
    } else {
        showNoteMessage(parent, QString::fromStdString(report.message));
    }
}

}  // namespace lumivane
