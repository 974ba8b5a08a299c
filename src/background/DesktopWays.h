#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lumivane {

// The ways a background is handed to a desktop.
enum class BackgroundWay {
    Plasma,            // the Plasma shell on the session bus, each screen its picture
    GnomeSettings,     // org.gnome.desktop.background (GNOME, Unity, Budgie, Pantheon)
    CinnamonSettings,  // org.cinnamon.desktop.background
    MateSettings,      // org.mate.background
    Xfce,              // xfconf on the session bus, each monitor its picture
    Portal,            // the desktop portal's Wallpaper interface
    RootWindow,        // the X root window's pixmap, for a bare window manager
};

// What the session tells about its desktop.
struct DesktopFacts {
    std::string currentDesktop;  // XDG_CURRENT_DESKTOP: names separated by ':'
    bool sandboxed = false;      // /.flatpak-info exists: only the portal reaches out
    // The program draws on an X server that no Wayland compositor stands
    // over: its root window is what the screens show where nothing covers it.
    bool bareX11 = false;
    // A window of the desktop type (a file manager's desktop) covers the
    // root window, and with it any root pixmap.
    bool desktopWindowShown = false;
    // The names on the session bus that answer or can be started.
    std::vector<std::string> busNames;
};

// The ways to try, best first. A desktop named in XDG_CURRENT_DESKTOP is
// served its own way (Plasma and XFCE only while their service answers;
// a settings way only where its schema turns out to be installed). Then,
// on bare X11 with nothing covering the root window, its pixmap, which the
// window manager shows as it is, before the portal, whose back end may only
// write another desktop's settings there; elsewhere the portal, where it
// answers, before the root pixmap. Inside a sandbox, the portal alone.
std::vector<BackgroundWay> waysToTry(const DesktopFacts& facts);

// The bus name that must answer for `way` to be among waysToTry; none for
// a way that does without the bus.
const char* busNameNeeded(BackgroundWay way, const DesktopFacts& facts);

// The ways waysToTry would give if every bus name answered: before the bus
// is asked, the ways in their order, of which those busNameNeeded names go
// once it is known that their name does not answer.
std::vector<BackgroundWay> waysIfAllAnswer(DesktopFacts facts);

// Whether what the way hands over shows now. XFCE's settings show only
// while its desktop, xfdesktop, runs (it takes them up when it starts):
// without it the setting goes on to the next way to try, which shows the
// pictures now, and the settings keep them for xfdesktop's start.
bool shownNow(BackgroundWay way, const DesktopFacts& facts);

// The way's name in messages ("the GNOME settings").
std::string_view wayName(BackgroundWay way);

// The bus names the ways ask for.
inline constexpr const char* kPlasmaService = "org.kde.plasmashell";
inline constexpr const char* kXfconfService = "org.xfce.Xfconf";
// xfdesktop's own name while it runs (never started by the bus).
inline constexpr const char* kXfdesktopService = "org.xfce.xfdesktop";
inline constexpr const char* kPortalService = "org.freedesktop.portal.Desktop";

}  // namespace lumivane
