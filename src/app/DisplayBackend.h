#pragma once
#include <optional>
#include <string>

namespace lumivane {

// What the environment says about the display, each variable as set (an
// empty value counts as unset, as it does for Qt).
struct DisplayEnvironment {
    std::optional<std::string> waylandDisplay;  // WAYLAND_DISPLAY
    std::optional<std::string> x11Display;      // DISPLAY
    std::optional<std::string> qtPlatform;      // QT_QPA_PLATFORM: the user's own choice
};

// The Qt platform to start on, or nothing to leave Qt its own choice.
//
// The program places its windows beside the console (the colour picker, the
// dialogs, the drawer, tool tips, the help viewer), which a Wayland
// compositor does not let a program do. So in a Wayland session where
// XWayland is there as well, it starts on X11, with Wayland behind it should
// no X server answer. A platform the user chose is always kept.
std::optional<std::string> chooseDisplayBackend(const DisplayEnvironment& environment);

// The Qt platforms lumivane --set-background tries, in order: the session's
// own (X11 first where XWayland is there too), then the offscreen one, so
// that a display that does not answer ends in a message and an exit status
// rather than in Qt's abort. A platform the user chose is kept as it is.
std::string backgroundPlatforms(const DisplayEnvironment& environment);

// The environment of the running process.
DisplayEnvironment currentDisplayEnvironment();

}  // namespace lumivane
