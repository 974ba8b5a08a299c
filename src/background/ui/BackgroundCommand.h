#pragma once
#include <functional>
#include <vector>

#include "background/BackgroundReport.h"
#include "background/ScreenArea.h"
#include "background/ui/BackgroundSetter.h"
#include "model/AppState.h"
#include "platform/widgets/WatchedWork.h"
#include "raster/ParallelWork.h"

class QWidget;

namespace lumivane {

// Set as Desktop Background from the windows: the design's pictures made
// for every screen with progress and Cancel when it takes a while, handed
// to the desktop, and a short message at the end. The session, the screens
// and the message can be replaced, so window tests run it without a desktop
// or a modal loop.
class BackgroundCommand {
public:
    explicit BackgroundCommand(AppState& state);

    // The whole command, its progress and message over `parent` (the console).
    void run(QWidget* parent);

    // What the session is; the process's own, with `parent` as the portal's parent window, when unset.
    std::function<BackgroundSession()> session;
    // The screens; the window system's when unset.
    std::function<std::vector<ScreenArea>()> screens;
    // Where the message goes; the program's message boxes when unset.
    std::function<void(const BackgroundReport&)> messageShown;
    WatchOptions progress;
    unsigned threads = hardwareThreads();

private:
    AppState& state_;
};

}  // namespace lumivane
