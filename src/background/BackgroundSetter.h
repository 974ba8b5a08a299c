#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "background/BackgroundPictures.h"
#include "background/BackgroundReport.h"
#include "background/DarkMode.h"
#include "background/DesktopAccess.h"
#include "background/DesktopWays.h"
#include "background/ScreenArea.h"
#include "background/SettingsCommands.h"

namespace lumivane {

// What the setter reads of the session: the process's own environment
// unless a test gives its own.
struct BackgroundSession {
    std::optional<std::string> currentDesktop;  // XDG_CURRENT_DESKTOP
    std::optional<std::string> display;         // DISPLAY
    std::optional<std::string> waylandDisplay;  // WAYLAND_DISPLAY
    std::optional<std::string> sessionType;     // XDG_SESSION_TYPE
    std::optional<std::string> dataHome;        // XDG_DATA_HOME
    std::optional<std::string> home;            // HOME
    std::string sandboxMarker = "/.flatpak-info";
    // The portal's parent window ("x11:HEX"), empty for none.
    std::string parentWindow;

    static BackgroundSession current();
};

// Set as Desktop Background, from the screens to the report: it learns what
// the session is and which way its desktop takes, makes the pictures that
// way needs in the pictures' folder, hands them to the desktop, and removes
// the pictures of earlier settings once the desktop has taken the new ones.
// A setting that fails leaves the earlier background and pictures as they
// were; the new pictures stay where the report says, unless they were never
// all written. Cancel changes nothing: the request under way is withdrawn,
// nothing is said, and the new pictures go unless the desktop already holds
// some of them.
//
// Every request goes to the desktop and answers later, so the setter never
// waits: it goes on from each answer.
class BackgroundSetter {
public:
    // What the setter waits for, for the progress window's line.
    enum class Stage { Learning, Making, Handing };

    BackgroundSetter(DesktopAccess& desktop, BackgroundSession session,
                     std::function<std::uint64_t()> clockMilliseconds = {});

    // Begins with `screens` as the window system has them, in any order;
    // `finished` is told the report once, at the end.
    void start(const std::vector<ScreenArea>& screens, std::function<void(const BackgroundReport&)> finished);
    // Withdraws what is under way; `finished` is still told.
    void cancel();
    // Started and not yet finished.
    bool running() const { return started_ && !done_; }

    std::function<void(Stage)> stageChanged;
    // Which backgrounds the setting sets, given before the start; with a
    // dark-mode picture, its jobs are marked `dark`.
    BackgroundModes modes = BackgroundModes::Both;

    // What the session was found to be, and the way that served it.
    const DesktopFacts& facts() const { return facts_; }
    std::optional<BackgroundWay> way() const { return way_; }

private:
    void listWays();
    void learnBusNames(std::size_t index);
    void tryWay(std::size_t index);
    void choose(BackgroundWay way, std::vector<std::string> found, std::optional<WayFailure> failure = std::nullopt);
    void chooseNone();
    void makePictures();
    void hand();
    void handTo(BackgroundWay way);
    void handPlasma(std::size_t index);
    void handXfce(std::vector<BusCall> calls, std::size_t index);
    void xfceHanded();
    void handed(const WayStatus& status);
    void finish(const BackgroundReport& report);
    void enter(Stage stage);
    std::vector<std::string> picturePaths() const;
    // The way that shows the pictures once they are handed over: the one
    // chosen, or the next after settings that show them only later.
    std::optional<BackgroundWay> showingWay() const;
    std::vector<RootTile> tilesOnRoot() const;
    void planDarkPicture();
    BackgroundReport setReport() const;

    DesktopAccess& desktop_;
    BackgroundSession session_;
    std::function<std::uint64_t()> clock_;
    std::function<void(const BackgroundReport&)> finished_;
    bool started_ = false;
    bool done_ = false;
    bool cancelled_ = false;
    // A call with the pictures has reached the desktop.
    bool reachedDesktop_ = false;

    std::vector<ScreenArea> screens_;
    DesktopFacts facts_;
    std::optional<RootFacts> root_;
    std::vector<BackgroundWay> ways_;
    // The bus was asked which names answer: facts_.busNames holds them.
    bool namesLearned_ = false;
    // The way chosen, and its place among ways_.
    std::optional<BackgroundWay> way_;
    std::size_t wayIndex_ = 0;
    // XFCE's settings hold the pictures for xfdesktop's start, which the
    // way after them shows now; what the report says of it.
    bool heldForLater_ = false;
    std::string note_;
    // A schema's keys, or XFCE's backdrop properties.
    std::vector<std::string> found_;
    // The desktop's service is there but failed or gave no answer: that is
    // what the setting ends in, with the pictures made for setting by hand.
    std::optional<WayFailure> failure_;

    std::string folder_;
    std::vector<std::string> folderNames_;
    std::string setting_;
    PicturePlan plan_;
    // The settings' pictures for light and dark mode, when they differ.
    SettingsPictures modePictures_;
    // LightAndDark where the desktop keeps one background: the light one alone.
    bool darkNotSet_ = false;
};

}  // namespace lumivane
