/*
 * Carries one background setting through as a chain of callbacks: session facts, choice of a way,
 * pictures, handing over, report. Each step asks the desktop something and returns; the answer's
 * callback starts the next step, and the members hold what has been learned so far. A cancel only
 * raises a flag, which the callbacks look at before they go on. Whatever the outcome, the chain
 * ends in finish, which lets one report through. New pictures are removed when they were not all
 * made or when a cancel finds them unused, earlier ones only after a success.
 */
#include "background/BackgroundSetter.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "background/BackgroundFolder.h"
#include "background/PlasmaCalls.h"
#include "background/PortalCalls.h"
#include "background/SettingsCommands.h"
#include "background/XfceCalls.h"

namespace lumivane {
namespace {

namespace fs = std::filesystem;

// Unset and set but empty stay apart here (no value against an empty string); isSet is what treats
// both as missing. The text is copied because a later change to the environment may invalidate
// getenv's pointer.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

bool isSet(const std::optional<std::string>& value) { return value && !value->empty(); }

// Errors end the listing early instead of failing the setting: a folder that can't be read gives
// the names collected so far, perhaps none.
std::vector<std::string> fileNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    return names;
}

// Removal is best effort: a file that is already gone or can't be removed is passed over and
// changes nothing in the report.
void removeAll(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        std::error_code ec;
        fs::remove(path, ec);
    }
}

std::uint64_t systemClockMilliseconds() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// D-Bus's standard error for a method the called object lacks; handPlasma tells an older Plasma by
// it.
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

// The desktop is held by reference and must outlive the setter. The callbacks handed to it capture
// `this`, so the setter in turn must live as long as one of them may still come. An empty clock
// means the system's.
BackgroundSetter::BackgroundSetter(DesktopAccess& desktop, BackgroundSession session,
                                   std::function<std::uint64_t()> clockMilliseconds)
    : desktop_(desktop),
      session_(std::move(session)),
      clock_(clockMilliseconds ? std::move(clockMilliseconds) : systemClockMilliseconds) {}

void BackgroundSetter::enter(Stage stage) {
    if (stageChanged) stageChanged(stage);
}

// The flag goes up before the callback runs, so running() is already false inside it and a second
// report is dropped.
void BackgroundSetter::finish(const BackgroundReport& report) {
    if (done_) return;
    done_ = true;
    if (finished_) finished_(report);
}

// Doesn't finish by itself: the request under way still has to answer, and its callback then sees
// the flag and ends the setting. Before the start only the flag is raised, and start reports the
// stop at once.
void BackgroundSetter::cancel() {
    if (done_ || cancelled_) return;
    cancelled_ = true;
    if (started_) desktop_.cancel();
}

void BackgroundSetter::start(const std::vector<ScreenArea>& screens,
                             std::function<void(const BackgroundReport&)> finished) {
    if (started_) return;
    started_ = true;
    // Stored ahead of the checks below, since each of them may finish right away and needs it.
    finished_ = std::move(finished);
    if (cancelled_) return finish(backgroundStoppedReport());
    // The plan's picture indexes and the per-screen lists follow this order from here on.
    screens_ = inDesktopOrder(screens);
    if (screens_.empty()) return finish(noScreenReport());
    enter(Stage::Learning);
    facts_.currentDesktop = session_.currentDesktop.value_or("");
    std::error_code ec;
    // With an error code given, exists answers false when the marker can't be looked at, which
    // counts as no sandbox.
    facts_.sandboxed = fs::exists(session_.sandboxMarker, ec);
    // Under a Wayland compositor an X server's root window shows nowhere.
    const bool wayland = isSet(session_.waylandDisplay) || session_.sessionType == "wayland";
    // With DISPLAY ":0" and WAYLAND_DISPLAY "wayland-0" both set, the root window is not
    // inspected: root_ stays empty, and tryWay then passes over the root window.
    if (!isSet(session_.display) || wayland) return listWays();
    desktop_.inspectRoot(*session_.display, [this](std::optional<RootFacts> root) {
        if (cancelled_) return finish(backgroundStoppedReport());
        if (root) {
            facts_.bareX11 = true;
            facts_.desktopWindowShown = root->desktopWindowShown;
            root_ = std::move(root);
        }
        listWays();
    });
}

void BackgroundSetter::listWays() {
    // The bus is asked only once a way to try needs its answer.
    ways_ = waysIfAllAnswer(facts_);
    tryWay(0);
}

// Replaces the list made as if every name answered with the one for the names that do, then goes
// on at the same index. If the way at index 2 is the first to need the bus, entries 0 and 1 have
// already been turned down and are not asked again. namesLearned_ has to be set before tryWay, or
// it would ask the bus again without end.
void BackgroundSetter::learnBusNames(std::size_t index) {
    const std::vector<std::string> wanted = {kPlasmaService, kXfconfService, kXfdesktopService, kPortalService};
    desktop_.answeringNames(wanted, [this, index](std::vector<std::string> names) {
        if (cancelled_) return finish(backgroundStoppedReport());
        facts_.busNames = std::move(names);
        namesLearned_ = true;
        // The ways before `index` need no bus name: they stand as they were.
        ways_ = waysToTry(facts_);
        tryWay(index);
    });
}

// Each way in turn is asked whether it is this desktop's, until one is.
void BackgroundSetter::tryWay(std::size_t index) {
    if (cancelled_) return finish(backgroundStoppedReport());
    if (index >= ways_.size()) return chooseNone();
    const BackgroundWay way = ways_[index];
    if (busNameNeeded(way, facts_) && !namesLearned_) return learnBusNames(index);
    wayIndex_ = index;
    switch (way) {
        case BackgroundWay::Plasma:
        case BackgroundWay::Portal: return choose(way, {});
        case BackgroundWay::GnomeSettings:
        case BackgroundWay::CinnamonSettings:
        case BackgroundWay::MateSettings: {
            const SettingsSchema schema = *settingsSchema(way);
            desktop_.settingsKeys(schema.id, [this, way, schema, index](std::optional<std::vector<std::string>> keys) {
                // A trial run with "/" as the picture: a schema whose keys yield no command can't
                // set anything, so the next way gets its turn. The keys found are kept for the
                // real commands in handTo.
                if (keys && !settingsCommands(schema, *keys, "/").empty()) return choose(way, std::move(*keys));
                tryWay(index + 1);
            });
            return;
        }
        case BackgroundWay::Xfce:
            desktop_.call(xfceBackdropQuery(), [this, way, index](BusReply listed) {
                // Only a service that is not here passes the turn on. One with nothing set up yet
                // is chosen with no properties, and any other failure is chosen along with its
                // reason, so the pictures are still made and the report can name them.
                if (listed.status) return choose(way, std::move(listed.names));
                if (listed.status.failure().kind == WayFailure::NotHere) return tryWay(index + 1);
                if (xfceNothingSetUp(listed.errorName)) return choose(way, {});
                choose(way, {}, listed.status.failure());
            });
            return;
        case BackgroundWay::RootWindow:
            if (root_) return choose(way, {});
            return tryWay(index + 1);
    }
}

// No way is left, yet the pictures are made all the same, for the report to list.
void BackgroundSetter::chooseNone() {
    way_.reset();
    makePictures();
}

void BackgroundSetter::choose(BackgroundWay way, std::vector<std::string> found, std::optional<WayFailure> failure) {
    if (cancelled_) return finish(backgroundStoppedReport());
    way_ = way;
    found_ = std::move(found);
    failure_ = std::move(failure);
    // The root pixmap is drawn at the X server's own monitor rectangles, and
    // so are XFCE's pictures, which the root window may show as well.
    if (root_ && (way == BackgroundWay::RootWindow || way == BackgroundWay::Xfce))
        screens_ = onMonitors(std::move(screens_), root_->monitors);
    makePictures();
}

std::vector<std::string> BackgroundSetter::picturePaths() const {
    std::vector<std::string> paths;
    for (const PictureJob& picture : plan_.pictures) paths.push_back(picture.path);
    return paths;
}

void BackgroundSetter::makePictures() {
    folder_ = backgroundFolder(session_.dataHome, session_.home);
    if (folder_.empty())
        return finish(picturesNotMadeReport({ExportFailure::NotWritten, "$XDG_DATA_HOME/lumivane/backgrounds",
                                             "Neither XDG_DATA_HOME nor HOME is set."}));
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // The error code decides, not the return value, which is false as well when the folder already
    // exists.
    if (ec) return finish(picturesNotMadeReport({ExportFailure::NotWritten, folder_, ec.message()}));
    // Listed before any new picture is written: the same names serve to find a free setting name
    // now and the earlier pictures to remove at the end.
    folderNames_ = fileNames(folder_);
    setting_ = newSettingName(clock_(), folderNames_);
    plan_ = planPictures(screens_, pictureShapeOf(way_), folder_, setting_);
    if (modes != BackgroundModes::Both) {
        // Without a way, the pictures of both modes are named for setting by hand.
        if (way_ && !keepsDarkPicture(way_, found_)) {
            // Ends before anything is drawn: the desktop has no place for the only picture asked
            // for.
            if (modes == BackgroundModes::DarkOnly) return finish(oneBackgroundReport());
            darkNotSet_ = true;
        } else {
            planDarkPicture();
        }
    }
    // The root window's pixmap is filled as the pictures are drawn.
    if (showingWay() == BackgroundWay::RootWindow) desktop_.prepareRoot(session_.display.value_or(""), tilesOnRoot());

    enter(Stage::Making);
    desktop_.makePictures(plan_.pictures, [this](ExportResult made) {
        if (cancelled_ || !made) {
            // Never handed to the desktop: a setting's pictures are all there or none.
            removeAll(picturePaths());
            return finish(made ? backgroundStoppedReport() : picturesNotMadeReport(made.failure()));
        }
        if (!way_) return finish(noWayReport(facts_.currentDesktop, picturePaths()));
        hand();
    });
}

void BackgroundSetter::hand() {
    enter(Stage::Handing);
    // The failure was met while choosing; the pictures exist by now, so it goes straight to the
    // report without a call to the desktop.
    if (failure_) return handed(*failure_);
    handTo(*way_);
}

void BackgroundSetter::handTo(BackgroundWay way) {
    // Set again because xfceHanded comes here with the way after XFCE, and handed must report the
    // way really used.
    way_ = way;
    const std::vector<std::string> perScreen = picturePerScreen(plan_);
    const std::string& first = plan_.pictures.front().path;
    const auto then = [this](WayStatus status) { handed(status); };
    switch (way) {
        case BackgroundWay::Plasma: return handPlasma(0);
        case BackgroundWay::GnomeSettings:
        case BackgroundWay::CinnamonSettings:
        case BackgroundWay::MateSettings:
            // Raised before the commands run: a cancel may arrive when some have already taken
            // effect, and the pictures they name must then stay.
            reachedDesktop_ = true;
            if (modes != BackgroundModes::Both && !darkNotSet_)
                return desktop_.runSettings(settingsCommands(*settingsSchema(way), found_, modePictures_), then);
            return desktop_.runSettings(settingsCommands(*settingsSchema(way), found_, first), then);
        case BackgroundWay::Xfce: return handXfce(xfceBackdropCalls(found_, screens_, perScreen), 0);
        case BackgroundWay::Portal: {
            // The setting's number makes the request's token new on this connection.
            const std::string token = "lumivane_" + setting_;
            return desktop_.callPortal(portalWallpaperCall(session_.parentWindow, first, token),
                                       portalRequestPath(desktop_.uniqueBusName(), token), then);
        }
        case BackgroundWay::RootWindow:
            reachedDesktop_ = true;
            return desktop_.setRoot(session_.display.value_or(""), tilesOnRoot(), picturePaths(), then);
    }
}

// Foretells, before the drawing, which way xfceHanded will end at, so the two must agree. With
// XFCE chosen but not shown now, it is the next entry of ways_, or none at the end of the list.
std::optional<BackgroundWay> BackgroundSetter::showingWay() const {
    if (!way_ || failure_) return std::nullopt;
    if (!shownNow(*way_, facts_)) {
        if (wayIndex_ + 1 >= ways_.size()) return std::nullopt;
        return ways_[wayIndex_ + 1];
    }
    return way_;
}

// Needs root_ to hold an answer. tryWay chooses the root window only then, and bareX11 is set
// together with it.
std::vector<RootTile> BackgroundSetter::tilesOnRoot() const {
    return rootTiles(screens_, plan_.pictureOfScreen, root_->width, root_->height);
}

// Sends one call at a time, the next only after a good reply: with two calls, indexes 0 and 1 go
// out in turn and index 2 ends in success. The script call carries the pictures of all screens, so
// it ends the chain instead of going on with the index.
void BackgroundSetter::handPlasma(std::size_t index) {
    const std::vector<std::string> perScreen = picturePerScreen(plan_);
    const std::vector<BusCall> calls = plasmaWallpaperCalls(perScreen);
    if (index >= calls.size()) return handed(WayStatus{});
    if (cancelled_) return handed(WayFailure{WayFailure::Cancelled, {}});
    desktop_.call(calls[index], [this, index, perScreen](BusReply reply) {
        // A Plasma before setWallpaper takes a desktop script.
        if (reply.errorName == kUnknownMethod && !cancelled_) {
            reachedDesktop_ = true;
            return desktop_.call(plasmaScriptCall(perScreen), [this](BusReply scripted) { handed(scripted.status); });
        }
        if (!reply.status) return handed(reply.status);
        reachedDesktop_ = true;
        handPlasma(index + 1);
    });
}

void BackgroundSetter::handXfce(std::vector<BusCall> calls, std::size_t index) {
    if (index >= calls.size()) return xfceHanded();
    if (cancelled_) return handed(WayFailure{WayFailure::Cancelled, {}});
    // Copied out first, because the list is moved into the callback within the same call
    // expression and a reference into it might no longer be valid.
    const BusCall call = calls[index];
    desktop_.call(call, [this, calls = std::move(calls), index](BusReply reply) mutable {
        if (!reply.status) return handed(reply.status);
        reachedDesktop_ = true;
        handXfce(std::move(calls), index + 1);
    });
}

// XFCE's settings hold the pictures; unless xfdesktop shows them, the next
// way shows the same pictures now.
void BackgroundSetter::xfceHanded() {
    if (shownNow(BackgroundWay::Xfce, facts_)) return handed(WayStatus{});
    heldForLater_ = true;
    note_ = xfdesktopAbsentNote();
    if (cancelled_) return handed(WayFailure{WayFailure::Cancelled, {}});
    if (wayIndex_ + 1 >= ways_.size()) return finish(xfdesktopAbsentReport(picturePaths()));
    handTo(ways_[wayIndex_ + 1]);
}

// The common end of the ways, for success, failure and cancel alike. The cancel is looked at
// first, so even a good answer that arrives after it ends in silence.
void BackgroundSetter::handed(const WayStatus& status) {
    if (cancelled_) {
        // The desktop holds none of the pictures: they go with the setting.
        if (!reachedDesktop_ || (*way_ == BackgroundWay::Portal && !heldForLater_)) removeAll(picturePaths());
        return finish(backgroundStoppedReport());
    }
    // The earlier pictures stay, as the desktop may still show them, and the new ones stay for the
    // user to set by hand.
    if (!status) return finish(withNote(notTakenReport(*way_, status.failure(), picturePaths()), note_));
    // The dark-mode picture alone leaves the light one in use: earlier
    // pictures wait for the next setting of both.
    std::vector<std::string> earlier;
    if (modes != BackgroundModes::DarkOnly)
        for (const std::string& name : earlierPictures(folderNames_, setting_))
            earlier.push_back((fs::path(folder_) / name).string());
    removeAll(earlier);
    finish(withNote(setReport(), note_));
}

BackgroundReport BackgroundSetter::setReport() const {
    if (modes == BackgroundModes::DarkOnly) return darkBackgroundSetReport();
    const BackgroundReport set = backgroundSetReport(*way_, screens_.size());
    return darkNotSet_ ? withDarkNotSet(set) : set;
}

// A desktop that keeps a dark-mode picture takes one for all screens: the
// dark design's picture follows the light one's, at its size, numbered on.
// DarkOnly makes the dark design's pictures alone.
void BackgroundSetter::planDarkPicture() {
    if (modes == BackgroundModes::DarkOnly) {
        for (PictureJob& job : plan_.pictures) job.dark = true;
        // The light picture's path is left empty, as this setting makes none.
        modePictures_ = {{}, plan_.pictures.front().path};
        return;
    }
    // Appended after the screens' pictures, so no index in pictureOfScreen points to it and the
    // per-screen lists leave it out. With one light picture planned, the dark one gets number 2.
    PictureJob dark = plan_.pictures.front();
    dark.dark = true;
    dark.path = (fs::path(folder_) / backgroundPictureName(setting_, plan_.pictures.size() + 1)).string();
    plan_.pictures.push_back(dark);
    modePictures_ = {plan_.pictures.front().path, dark.path};
}

}  // namespace lumivane
