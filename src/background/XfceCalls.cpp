/*
 * Works out which Xfconf calls give each screen its picture, and builds them as BusCall values
 * without sending them. The property names of an earlier listing go through workspaceOf, which
 * splits a last-image name into folder, monitor and workspace number. xfceBackdropCalls groups
 * those folders by monitor, matches them to the screens by name and writes two properties into
 * each. No state is kept between calls.
 */
#include "background/XfceCalls.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "background/DesktopWays.h"

namespace lumivane {
namespace {

constexpr const char* kChannel = "xfce4-desktop";
constexpr std::int32_t kZoomed = 5;

BusCall xfconfCall(const char* method, std::vector<BusArgument> arguments) {
    return {kXfconfService, "/org/xfce/Xfconf", "org.xfce.Xfconf", method, std::move(arguments)};
}

// The value travels as a variant because the properties differ in type: image-style takes a
// number, last-image a path.
BusCall setProperty(const std::string& property, BusValue value) {
    return xfconfCall("SetProperty", {BusArgument::plain(std::string(kChannel)), BusArgument::plain(property),
                                      BusArgument::variant(std::move(value))});
}

// A workspace's folder, /backdrop/screen<S>/monitor<NAME>/workspace<N>, of a
// last-image property; nothing for any other property.
struct Workspace {
    std::string folder;
    std::string monitor;
    std::string number;
};
std::optional<Workspace> workspaceOf(const std::string& property) {
    constexpr std::string_view kLeaf = "/last-image";
    constexpr std::string_view kRoot = "/backdrop/screen";
    if (!property.starts_with(kRoot) || !property.ends_with(kLeaf)) return std::nullopt;
    // For /backdrop/screen0/monitorHDMI-1/workspace0/last-image, /monitor is found at 17 and
    // /workspace at 31; the name is then the 6 characters from 25, HDMI-1, and the number is what
    // stands from 41 on, 0.
    const std::string folder = property.substr(0, property.size() - kLeaf.size());
    const std::size_t workspace = folder.rfind("/workspace");
    const std::size_t monitor = folder.rfind("/monitor", workspace);
    if (workspace == std::string::npos || monitor == std::string::npos || monitor < kRoot.size()) return std::nullopt;
    // Nothing between the screen's folder and the monitor's.
    if (folder.find('/', kRoot.size()) != monitor) return std::nullopt;
    std::string name = folder.substr(monitor + 8, workspace - monitor - 8);
    std::string number = folder.substr(workspace + 10);
    if (name.empty() || number.empty() || name.find('/') != std::string::npos) return std::nullopt;
    return Workspace{folder, std::move(name), std::move(number)};
}

}  // namespace

bool xfceNothingSetUp(const std::string& errorName) {
    return errorName == "org.xfce.Xfconf.Error.PropertyNotFound" ||
           errorName == "org.xfce.Xfconf.Error.ChannelNotFound";
}

std::string xfceMonitorName(const std::string& screenName) {
    // An output's name never holds a colon; a display's always does.
    if (screenName.empty() || screenName.find(':') != std::string::npos) return "screen";
    return screenName;
}

BusCall xfceBackdropQuery() {
    return xfconfCall("GetAllProperties",
                      {BusArgument::plain(std::string(kChannel)), BusArgument::plain(std::string("/backdrop"))});
}

std::vector<BusCall> xfceBackdropCalls(const std::vector<std::string>& propertyNames,
                                       const std::vector<ScreenArea>& screens,
                                       const std::vector<std::string>& picturePerScreen) {
    std::map<std::string, std::vector<std::string>> foldersOfMonitor;
    std::set<std::string> numbers;
    for (const std::string& property : propertyNames) {
        if (const auto workspace = workspaceOf(property)) {
            foldersOfMonitor[workspace->monitor].push_back(workspace->folder);
            numbers.insert(workspace->number);
        }
    }
    // The fallback below goes through these numbers, so an empty set would leave a desktop that
    // lists nothing without a single call.
    if (numbers.empty()) numbers.insert("0");

    std::vector<BusCall> calls;
    // Screens and pictures pair by index, and the shorter list ends the loop.
    for (std::size_t i = 0; i < screens.size() && i < picturePerScreen.size(); ++i) {
        const std::string monitor = xfceMonitorName(screens[i].name);
        // A copy, so the fallback's folders stay out of the map; a monitor the desktop did not
        // list gives an empty list here.
        std::vector<std::string> folders = foldersOfMonitor[monitor];
        if (folders.empty()) {
            // If only HDMI-1 is listed, with workspaces 0 and 1, a screen DP-2 gets
            // /backdrop/screen0/monitorDP-2/workspace0 and the same with workspace1.
            for (const std::string& number : numbers)
                folders.push_back("/backdrop/screen0/monitor" + monitor + "/workspace" + number);
        }
        std::sort(folders.begin(), folders.end());
        for (const std::string& folder : folders) {
            calls.push_back(setProperty(folder + "/image-style", kZoomed));
            calls.push_back(setProperty(folder + "/last-image", picturePerScreen[i]));
        }
    }
    return calls;
}

}  // namespace lumivane
