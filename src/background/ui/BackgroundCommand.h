#pragma once
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "background/BackgroundReport.h"
#include "background/BackgroundSetter.h"
#include "background/ScreenArea.h"
#include "background/ui/SessionDesktop.h"
#include "model/AppState.h"
#include "platform/widgets/BusyState.h"
#include "raster/ParallelWork.h"

class QWidget;

namespace lumivane {

// Set as Desktop Background from the windows: the design's pictures made
// for every screen and handed to the desktop while the program is busy, with
// progress and Cancel when it takes a while, and a short message at the end.
// The session, the desktop's link, the screens and the message can be
// replaced, so window tests run it without a desktop or a modal loop.
class BackgroundCommand : public QObject {
    Q_OBJECT
public:
    BackgroundCommand(AppState& state, BusyState& busy);
    // A program that ends meanwhile cancels the command.
    ~BackgroundCommand() override;

    // Starts the command, its progress and message over `parent` (the
    // console); nothing while the program is busy with other work.
    void run(QWidget* parent);
    // The same with the design file at `path` instead of the working design,
    // which stays as it is: for both modes, or (DarkOnly) as the dark-mode
    // background alone. A file that cannot be read is said so.
    void runDesignFile(QWidget* parent, const std::string& path, BackgroundModes modes);
    bool running() const { return setter_ && setter_->running(); }

    // What the session is; the process's own, with `parent` as the portal's parent window, when unset.
    std::function<BackgroundSession()> session;
    // How the desktop is reached; the session bus and gsettings when unset.
    std::function<DesktopLink()> link;
    // The screens; the window system's when unset.
    std::function<std::vector<ScreenArea>()> screens;
    // Where the message goes; the program's message boxes when unset.
    std::function<void(const BackgroundReport&)> messageShown;
    BusyOptions progress;
    unsigned threads = hardwareThreads();

signals:
    // The command has ended and its message was shown.
    void finished();

private:
    void start(QWidget* parent, const AppState& design, BackgroundModes modes);
    void follow(BackgroundSetter::Stage stage);
    void end(const BackgroundReport& report, bool wasBusy = true);

    AppState& state_;
    BusyState& busy_;
    QPointer<QWidget> parent_;
    std::unique_ptr<SessionDesktop> desktop_;
    std::unique_ptr<BackgroundSetter> setter_;
    bool closing_ = false;
};

}  // namespace lumivane
