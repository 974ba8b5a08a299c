/*
 * Runs one background setting from a window: run and runDesignFile choose the design, start builds
 * a SessionDesktop and a BackgroundSetter for it, and the setter then reports back through
 * callbacks. Its stages reach follow, which changes the progress text, and its report reaches end,
 * which leaves the busy state, shows the message and emits finished. The busy state shared with
 * the rest of the program keeps a second setting from starting meanwhile.
 */
#include "background/ui/BackgroundCommand.h"

#include <QGuiApplication>
#include <QWidget>

#include "background/ui/BackgroundPictureRun.h"
#include "background/ui/ScreenSurvey.h"
#include "design/DesignFile.h"
#include "model/ClampDesign.h"
#include "model/Defaults.h"
#include "platform/widgets/MessageBox.h"

namespace lumivane {
namespace {

// The portal's parent window: "x11:" and the window's id in hexadecimal, on X11.
std::string parentWindowOf(const QWidget* parent) {
    // Empty means no parent window. On X11 a window with the id 44040199 gives "x11:2a00007".
    if (!parent || QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    return "x11:" + QString::number(parent->window()->winId(), 16).toStdString();
}

}  // namespace

BackgroundCommand::BackgroundCommand(AppState& state, BusyState& busy) : state_(state), busy_(busy) {}

BackgroundCommand::~BackgroundCommand() {
    // Set before the cancel, so that a report it brings about finds end() closed: no message and
    // no signal from an object being destroyed.
    closing_ = true;
    if (setter_) setter_->cancel();
    desktop_.reset();
    setter_.reset();
}

void BackgroundCommand::run(QWidget* parent) { start(parent, state_, BackgroundModes::Both); }

void BackgroundCommand::runDesignFile(QWidget* parent, const std::string& path, BackgroundModes modes) {
    if (busy_.busy()) return;
    AppState design = startupState();
    if (const StepStatus read = readData(design, path); !read) {
        // start() has not run yet, so the message's parent is set here, and end() is told that
        // there is no busy state to leave.
        parent_ = parent;
        return end(designUnreadableReport(path, withLineFeeds(read.failure().message())), false);
    }
    clampDesign(design.design);
    start(parent, design, modes);
}

void BackgroundCommand::start(QWidget* parent, const AppState& design, BackgroundModes modes) {
    if (busy_.busy()) return;
    parent_ = parent;
    BackgroundSession chosen = session ? session() : BackgroundSession::current();
    // A replaced session keeps the parent window it came with.
    if (!session) chosen.parentWindow = parentWindowOf(parent);
    // The pictures are made of the design as it is now.
    desktop_ = std::make_unique<SessionDesktop>(
        link ? link() : DesktopLink{},
        [design, threads = threads](const std::vector<PictureJob>& jobs, PicturesWork& work,
                                    const PictureRowsSeen& seen) {
            // The lambda holds its own copy, as the caller's design may change or be gone by then.
            // Jobs marked dark get the same design as the others.
            return makeBackgroundPictures(design, jobs, work, threads, seen, &design);
        });
    setter_ = std::make_unique<BackgroundSetter>(*desktop_, std::move(chosen));
    setter_->modes = modes;
    setter_->stageChanged = [this](BackgroundSetter::Stage stage) { follow(stage); };
    const WorkWatch watch{QStringLiteral(" Set as Desktop Background"), QStringLiteral("frmBackgroundProgress"),
                          QStringLiteral("Waiting for the desktop's answer ..."), nullptr,
                          [this] { setter_->cancel(); }};
    // Entered before the setter starts, because end() leaves the busy state and may be called
    // before start() returns.
    busy_.enter(parent, watch, progress);
    setter_->start(screens ? screens() : windowSystemScreens(),
                   [this](const BackgroundReport& report) { end(report); });
}

void BackgroundCommand::follow(BackgroundSetter::Stage stage) {
    if (stage == BackgroundSetter::Stage::Making) {
        busy_.follow(QStringLiteral("Making the background ..."), [this] { return desktop_->picturesDone(); });
    } else {
        busy_.follow(QStringLiteral("Waiting for the desktop's answer ..."), nullptr);
    }
}

void BackgroundCommand::end(const BackgroundReport& report, bool wasBusy) {
    if (closing_) return;
    // Left before the message, so the program is no longer busy while a message box is open.
    if (wasBusy) busy_.leave();
    if (!report.message.empty()) {
        if (messageShown) {
            messageShown(report);
        } else if (report.failed) {
            showStopMessage(parent_, QString::fromStdString(report.message));
        } else {
            showNoteMessage(parent_, QString::fromStdString(report.message));
        }
    }
    emit finished();
}

}  // namespace lumivane
