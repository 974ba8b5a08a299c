/*
 * Carries one background setting through from screens to report. run learns the session's facts,
 * picks the first way that responds, plans and makes the pictures that way needs, then hands them
 * over through D-Bus, gsettings or the X root window. The order matters: choose reads facts_, the
 * plan depends on the chosen way, and apply relies on what choose found. Pictures of earlier
 * settings are deleted only after the desktop has taken the new ones.
 */
#include "background/ui/BackgroundSetter.h"

#include <QDBusArgument>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "background/BackgroundFolder.h"
#include "background/PlasmaCalls.h"
#include "background/PortalCalls.h"
#include "background/RootTiles.h"
#include "background/SettingsCommands.h"
#include "background/XfceCalls.h"
#include "background/ui/DesktopBus.h"
#include "background/ui/RootWindow.h"
#include "background/ui/SettingsTool.h"

namespace lumivane {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

// A variable that is set but empty counts as not set.
bool isSet(const std::optional<std::string>& value) { return value && !value->empty(); }

// A folder that cannot be read gives an empty list, and an error midway ends the list with the
// names read so far. Entries that are not regular files are left out.
std::vector<std::string> fileNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    return names;
}

// Errors are dropped on purpose of the error_code overload: a path that does not exist or cannot
// be removed does not stop the rest.
void removeAll(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        std::error_code ec;
        fs::remove(path, ec);
    }
}

std::vector<std::string> picturePaths(const PicturePlan& plan) {
    std::vector<std::string> paths;
    for (const PictureJob& picture : plan.pictures) paths.push_back(picture.path);
    return paths;
}

std::uint64_t clockMilliseconds() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// A token for the portal's request path that no other request of this
// connection has used.
std::string portalToken() {
    // Shared by every setter in the process, so process 4711 gives lumivane4711_1, then
    // lumivane4711_2, whichever setter asks.
    static std::atomic<unsigned> count{0};
    return "lumivane" + std::to_string(::getpid()) + "_" + std::to_string(++count);
}

std::vector<std::string> propertyNames(const QList<QVariant>& arguments) {
    if (arguments.isEmpty()) return {};
    const QVariant first = arguments.first();
    // Qt hands over a map nested in a reply still marshalled as a QDBusArgument, which needs
    // qdbus_cast; a value that is already a map goes through toMap.
    const QVariantMap properties = first.canConvert<QDBusArgument>() ? qdbus_cast<QVariantMap>(first) : first.toMap();
    std::vector<std::string> names;
    for (auto it = properties.keyBegin(); it != properties.keyEnd(); ++it) names.push_back(it->toStdString());
    return names;
}

constexpr const char* kUnknownMethod = "org.freedesktop.DBus.Error.UnknownMethod";

}  // namespace

BackgroundSession BackgroundSession::current() {
    BackgroundSession session;
    session.currentDesktop = variable("XDG_CURRENT_DESKTOP");
    session.display = variable("DISPLAY");
    session.waylandDisplay = variable("WAYLAND_DISPLAY");
    session.sessionType = variable("XDG_SESSION_TYPE");
    session.dataHome = variable("XDG_DATA_HOME");
    session.home = variable("HOME");
    return session;
}

// The way chosen and what its inquiry found.
struct BackgroundSetter::Chosen {
    BackgroundWay way;
    std::vector<std::string> found;  // a schema's keys, or XFCE's backdrop properties
    // Filled for the RootWindow way alone; the other ways leave it at its defaults.
    RootFacts root;
    // The desktop's service is there but failed or gave no answer: that is
    // what the setting ends in, with the pictures made for setting by hand.
    std::optional<WayResult> failure;
};

BackgroundSetter::BackgroundSetter(BackgroundSession session) : session_(std::move(session)) {}

QDBusConnection BackgroundSetter::connection() const {
    return session_.bus ? *session_.bus : QDBusConnection::sessionBus();
}

DesktopFacts BackgroundSetter::learnFacts() {
    DesktopFacts facts;
    facts.currentDesktop = session_.currentDesktop.value_or("");
    std::error_code ec;
    // With an error_code, a marker that cannot be examined counts as absent instead of throwing.
    facts.sandboxed = fs::exists(session_.sandboxMarker, ec);
    // Under a Wayland compositor an X server's root window shows nowhere.
    const bool wayland = isSet(session_.waylandDisplay) || session_.sessionType == "wayland";
    // With both DISPLAY and WAYLAND_DISPLAY set, as under XWayland, the root window is not even
    // inspected and bareX11 keeps its default.
    if (isSet(session_.display) && !wayland) {
        if (const auto root = inspectRootWindow(*session_.display)) {
            facts.bareX11 = true;
            facts.desktopWindowShown = root->desktopWindowShown;
        }
    }
    const DesktopBus bus(connection(), session_.callTimeoutMs, session_.portalAnswerTimeoutMs);
    facts.busNames = bus.answeringNames({kPlasmaService, kXfconfService, kPortalService});
    return facts;
}

// Goes through the candidate ways in the order waysToTry gives and returns the first that proves
// usable. It reads facts_, so learnFacts must have run. An empty result means no way fits, and run
// still makes the pictures in that case.
std::optional<BackgroundSetter::Chosen> BackgroundSetter::choose() {
    const DesktopBus bus(connection(), session_.callTimeoutMs, session_.portalAnswerTimeoutMs);
    const SettingsTool tool(session_.settingsTool, session_.settingsEnvironment, session_.callTimeoutMs);
    for (const BackgroundWay way : waysToTry(facts_)) {
        switch (way) {
            case BackgroundWay::Plasma:
            // These two are not probed any further; a problem with them shows up in apply.
            case BackgroundWay::Portal: return Chosen{way, {}, {}, {}};
            case BackgroundWay::GnomeSettings:
            case BackgroundWay::CinnamonSettings:
            case BackgroundWay::MateSettings: {
                const SettingsSchema schema = *settingsSchema(way);
                const auto keys = tool.keys(schema.id);
                // The path "/" is only a placeholder: what counts is whether the list is empty,
                // which it is when the schema lacks its picture key.
                if (keys && !settingsCommands(schema, *keys, "/").empty()) return Chosen{way, *keys, {}, {}};
                break;
            }
            case BackgroundWay::Xfce: {
                const DesktopBus::Reply listed = bus.call(xfceBackdropQuery());
                // Only an absent service lets the search go on. A service that is there but fails
                // or times out still settles the way, and its result is kept as the failure that
                // apply returns.
                if (listed.result.outcome == WayOutcome::NotHere) break;
                if (listed.result.outcome == WayOutcome::Set)
                    return Chosen{way, propertyNames(listed.arguments), {}, {}};
                return Chosen{way, {}, {}, listed.result};
            }
            case BackgroundWay::RootWindow:
                if (const auto root = inspectRootWindow(session_.display.value_or("")))
                    return Chosen{way, {}, *root, {}};
                break;
        }
    }
    return std::nullopt;
}

// Hands the finished pictures to the chosen way and returns Set only if every step was taken. A
// failure found by choose is returned before anything is sent.
WayResult BackgroundSetter::apply(const Chosen& chosen, const std::vector<ScreenArea>& screens,
                                  const PicturePlan& plan) {
    if (chosen.failure) return *chosen.failure;
    const DesktopBus bus(connection(), session_.callTimeoutMs, session_.portalAnswerTimeoutMs);
    const std::vector<std::string> perScreen = picturePerScreen(plan);
    // The settings and portal ways take a single picture, the first in the plan. front() needs a
    // plan that is not empty, and run returns early when there are no screens.
    const std::string& first = plan.pictures.front().path;
    switch (chosen.way) {
        case BackgroundWay::Plasma: {
            for (const BusCall& call : plasmaWallpaperCalls(perScreen)) {
                // An unknown method makes the script call replace the whole loop, since it is
                // given the pictures of all screens. Any other result but Set ends the loop at
                // once.
                const DesktopBus::Reply reply = bus.call(call);
                // A Plasma before setWallpaper takes a desktop script.
                if (reply.errorName == kUnknownMethod) return bus.call(plasmaScriptCall(perScreen)).result;
                if (reply.result.outcome != WayOutcome::Set) return reply.result;
            }
            return {WayOutcome::Set, {}};
        }
        case BackgroundWay::GnomeSettings:
        case BackgroundWay::CinnamonSettings:
        case BackgroundWay::MateSettings: {
            const SettingsTool tool(session_.settingsTool, session_.settingsEnvironment, session_.callTimeoutMs);
            // Passing the keys found by choose leaves out commands for keys the installed schema
            // does not have, such as picture-uri-dark on an older GNOME.
            return tool.run(settingsCommands(*settingsSchema(chosen.way), chosen.found, first));
        }
        case BackgroundWay::Xfce:
            for (const BusCall& call : xfceBackdropCalls(chosen.found, screens, perScreen)) {
                const DesktopBus::Reply reply = bus.call(call);
                if (reply.result.outcome != WayOutcome::Set) return reply.result;
            }
            return {WayOutcome::Set, {}};
        case BackgroundWay::Portal: {
            const std::string token = portalToken();
            // The same token goes into the call and to callPortal, which derives from it the path
            // to listen on; different tokens would miss the answer.
            return bus.callPortal(portalWallpaperCall(session_.parentWindow, first, token), token);
        }
        case BackgroundWay::RootWindow:
            return setRootPixmap(session_.display.value_or(""),
                                 rootTiles(screens, plan.pictureOfScreen, chosen.root.width, chosen.root.height),
                                 picturePaths(plan));
    }
    return {WayOutcome::NotHere, {}};
}

// Every return gives a report, and each step that can fail comes before the deletion of earlier
// pictures. The steps up to the plan write nothing but the folder itself.
BackgroundReport BackgroundSetter::run(const std::vector<ScreenArea>& given, const PictureMaker& makePictures) {
    std::vector<ScreenArea> screens = inDesktopOrder(given);
    if (screens.empty()) return noScreenReport();
    facts_ = learnFacts();
    const std::optional<Chosen> chosen = choose();
    // The root pixmap is drawn at the X server's own monitor rectangles.
    if (chosen && chosen->way == BackgroundWay::RootWindow)
        screens = onMonitors(std::move(screens), chosen->root.monitors);
    // Assigned on every run that has screens, so a setter used again does not keep the way of its
    // previous run.
    way_ = chosen ? std::optional(chosen->way) : std::nullopt;

    const std::string folder = backgroundFolder(session_.dataHome, session_.home);
    if (folder.empty())
        return pictureNotWrittenReport("$XDG_DATA_HOME/lumivane/backgrounds", "Neither XDG_DATA_HOME nor HOME is set.");
    std::error_code ec;
    // A folder that already exists is not an error here, so ec is set only when the folder cannot
    // be had.
    fs::create_directories(folder, ec);
    if (ec) return pictureNotWrittenReport(folder, ec.message());
    // Listed before any picture is made, so whatever is removed at the end was already in the
    // folder when this run began.
    const std::vector<std::string> names = fileNames(folder);
    const std::string setting = newSettingName(clockMilliseconds(), names);
    // Planned even when no way was chosen: the pictures are then made for the user to set by hand,
    // and their paths go into the report.
    const PicturePlan plan = planPictures(screens, pictureShapeOf(way_), folder, setting);

    const PicturesMade made = makePictures(plan.pictures);
    if (made.outcome != ExportOutcome::Written) {
        // Never handed to the desktop: a setting's pictures are all there or none.
        removeAll(picturePaths(plan));
        return picturesNotMadeReport(made);
    }
    if (!chosen) return noWayReport(facts_.currentDesktop, picturePaths(plan));
    const WayResult result = apply(*chosen, screens, plan);
    // The new pictures stay on disk here because the report names them, and the earlier ones stay
    // because the desktop may still be showing them.
    if (result.outcome != WayOutcome::Set) return notTakenReport(chosen->way, result, picturePaths(plan));
    std::vector<std::string> earlier;
    for (const std::string& name : earlierPictures(names, setting))
        earlier.push_back((fs::path(folder) / name).string());
    removeAll(earlier);
    return backgroundSetReport(chosen->way, screens.size());
}

}  // namespace lumivane
