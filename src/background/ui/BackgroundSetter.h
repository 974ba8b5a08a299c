#pragma once
#include <QDBusConnection>
#include <QProcessEnvironment>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "background/BackgroundPictures.h"
#include "background/BackgroundReport.h"
#include "background/DesktopWays.h"
#include "background/PicturesWork.h"
#include "background/ScreenArea.h"

namespace lumivane {

// What the setter reads of the session: the process's own environment and
// session bus unless a test gives its own.
struct BackgroundSession {
    std::optional<std::string> currentDesktop;  // XDG_CURRENT_DESKTOP
    std::optional<std::string> display;         // DISPLAY
    std::optional<std::string> waylandDisplay;  // WAYLAND_DISPLAY
    std::optional<std::string> sessionType;     // XDG_SESSION_TYPE
    std::optional<std::string> dataHome;        // XDG_DATA_HOME
    std::optional<std::string> home;            // HOME
    std::string sandboxMarker = "/.flatpak-info";
    // The session bus when unset.
    std::optional<QDBusConnection> bus;
    // The gsettings tool and the environment it runs in.
    QString settingsTool = QStringLiteral("gsettings");
    QProcessEnvironment settingsEnvironment = QProcessEnvironment::systemEnvironment();
    // How long a desktop's reply may take, and the portal's answer, which
    // may wait for the user.
    int callTimeoutMs = 10000;
    int portalAnswerTimeoutMs = 120000;
    // The portal's parent window ("x11:HEX"), empty for none.
    std::string parentWindow;

    static BackgroundSession current();
};

// Set as Desktop Background, from the screens to the message: it learns
// what the session is and which way its desktop takes, makes the pictures
// that way needs in the pictures' folder (by `makePictures`, which the
// window and the command line run each their own way), hands them to the
// desktop, and removes the pictures of earlier settings once the desktop
// has taken the new ones. A setting that fails leaves the earlier
// background and pictures as they were; the new pictures stay where the
// message says, unless they were never all written.
class BackgroundSetter {
public:
    using PictureMaker = std::function<PicturesMade(const std::vector<PictureJob>&)>;

    explicit BackgroundSetter(BackgroundSession session);

    // `screens` as the window system has them, in any order.
    BackgroundReport run(const std::vector<ScreenArea>& screens, const PictureMaker& makePictures);

    // What the session was found to be, and the way that served it.
    const DesktopFacts& facts() const { return facts_; }
    std::optional<BackgroundWay> way() const { return way_; }

private:
    struct Chosen;
    DesktopFacts learnFacts();
    QDBusConnection connection() const;
    std::optional<Chosen> choose();
    WayResult apply(const Chosen& chosen, const std::vector<ScreenArea>& screens, const PicturePlan& plan);

    BackgroundSession session_;
    DesktopFacts facts_;
    std::optional<BackgroundWay> way_;
};

}  // namespace lumivane
