/*
 * Turns the facts of a session into an ordered list of ways to set its background. The desktop's
 * own names are split and lowercased, matched against known desktops, and checked where needed
 * against the bus names that answer. The remaining functions read the same facts and must agree
 * with that choice: which bus name a way depends on, the list before the bus has been asked, and
 * whether a way's result shows at once.
 */
#include "background/DesktopWays.h"

#include <algorithm>
#include <cctype>

namespace lumivane {
namespace {

// "ubuntu:GNOME" gives "ubuntu" and "gnome". The ':' appended to the input closes the last name,
// and empty parts are dropped.
std::vector<std::string> desktopNames(const std::string& currentDesktop) {
    std::vector<std::string> names;
    std::string name;
    for (const char c : currentDesktop + ":") {
        if (c != ':') {
            // The cast keeps bytes above 127 from reaching tolower as negative values, which is
            // undefined.
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!name.empty()) {
            names.push_back(std::move(name));
            // A moved-from string has unspecified content, so it is cleared before the next name
            // is gathered.
            name.clear();
        }
    }
    return names;
}

bool among(const std::vector<std::string>& names, std::initializer_list<std::string_view> wanted) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
        return std::find(wanted.begin(), wanted.end(), name) != wanted.end();
    });
}

bool answers(const DesktopFacts& facts, const char* service) {
    return std::find(facts.busNames.begin(), facts.busNames.end(), service) != facts.busNames.end();
}

}  // namespace

std::vector<BackgroundWay> waysToTry(const DesktopFacts& facts) {
    if (facts.sandboxed) return {BackgroundWay::Portal};
    std::vector<BackgroundWay> ways;
    const std::vector<std::string> desktop = desktopNames(facts.currentDesktop);
    if (among(desktop, {"kde"}) && answers(facts, kPlasmaService)) ways.push_back(BackgroundWay::Plasma);
    // No service is checked for the settings ways; their schema's keys decide later whether they
    // apply.
    if (among(desktop, {"gnome", "gnome-classic", "gnome-flashback", "unity", "budgie", "pantheon"}))
        ways.push_back(BackgroundWay::GnomeSettings);
    if (among(desktop, {"x-cinnamon", "cinnamon"})) ways.push_back(BackgroundWay::CinnamonSettings);
    if (among(desktop, {"mate"})) ways.push_back(BackgroundWay::MateSettings);
    if (among(desktop, {"xfce"}) && answers(facts, kXfconfService)) ways.push_back(BackgroundWay::Xfce);

    const bool portal = answers(facts, kPortalService);
    // The two root window tests exclude each other, so it is listed at most once. For XFCE on bare
    // X11 with all services answering, the order is Xfce, RootWindow, Portal, or Xfce, Portal,
    // RootWindow when a desktop window covers the root.
    if (facts.bareX11 && !facts.desktopWindowShown) ways.push_back(BackgroundWay::RootWindow);
    if (portal) ways.push_back(BackgroundWay::Portal);
    if (facts.bareX11 && facts.desktopWindowShown) ways.push_back(BackgroundWay::RootWindow);
    return ways;
}

// Must be kept in step with the service checks in waysToTry, or waysIfAllAnswer's list could not
// be narrowed correctly.
const char* busNameNeeded(BackgroundWay way, const DesktopFacts& facts) {
    switch (way) {
        case BackgroundWay::Plasma: return kPlasmaService;
        case BackgroundWay::Xfce: return kXfconfService;
        // Inside a sandbox the portal is tried whether it answers or not.
        case BackgroundWay::Portal: return facts.sandboxed ? nullptr : kPortalService;
        default: return nullptr;
    }
}

std::vector<BackgroundWay> waysIfAllAnswer(DesktopFacts facts) {
    // The facts are a by-value copy, so overwriting the names leaves the caller's own untouched.
    facts.busNames = {kPlasmaService, kXfconfService, kXfdesktopService, kPortalService};
    return waysToTry(facts);
}

bool shownNow(BackgroundWay way, const DesktopFacts& facts) {
    return way != BackgroundWay::Xfce || answers(facts, kXfdesktopService);
}

std::string_view wayName(BackgroundWay way) {
    switch (way) {
        case BackgroundWay::Plasma: return "the Plasma shell";
        case BackgroundWay::GnomeSettings: return "the GNOME settings";
        case BackgroundWay::CinnamonSettings: return "the Cinnamon settings";
        case BackgroundWay::MateSettings: return "the MATE settings";
        case BackgroundWay::Xfce: return "the XFCE settings";
        case BackgroundWay::Portal: return "the desktop portal";
        case BackgroundWay::RootWindow: return "the X root window";
    }
    // Reached only by a value outside the enumerators; with no default case, a compiler can warn
    // when a new way lacks a name.
    return "the desktop";
}

}  // namespace lumivane
