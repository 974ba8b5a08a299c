/*
 * Builds the portal's wallpaper call, works out the object path its answer arrives on, and
 * translates that answer into a status.
 */
#include "background/PortalCalls.h"

#include <algorithm>

#include "background/DesktopWays.h"

namespace lumivane {

// The token must be the one given to portalRequestPath, or the caller listens on a path the portal
// does not use. The arguments have the signature "sha{sv}".
BusCall portalWallpaperCall(const std::string& parentWindow, const std::string& picturePath, const std::string& token) {
    return {kPortalService,
            "/org/freedesktop/portal/desktop",
            "org.freedesktop.portal.Wallpaper",
            "SetWallpaperFile",
            {BusArgument::plain(parentWindow), BusArgument::file(picturePath),
             BusArgument::dictionary(
                 {{"set-on", std::string("background")}, {"show-preview", false}, {"handle_token", token}})}};
}

// ":1.42" with token "t1" ends in "1_42/t1"; the dots go because an object path may not contain
// them.
std::string portalRequestPath(const std::string& uniqueName, const std::string& token) {
    std::string sender = uniqueName.starts_with(':') ? uniqueName.substr(1) : uniqueName;
    std::replace(sender.begin(), sender.end(), '.', '_');
    return "/org/freedesktop/portal/desktop/request/" + sender + "/" + token;
}

WayStatus portalOutcome(std::optional<std::uint32_t> response) {
    // Tested first, as the switch below dereferences the response.
    if (!response) return WayFailure{WayFailure::NoAnswer, "the desktop portal did not answer"};
    switch (*response) {
        case 0: return {};
        case 1: return WayFailure{WayFailure::Cancelled, "the request was cancelled"};
        default: return WayFailure{WayFailure::Refused, "the desktop portal refused to set it"};
    }
}

}  // namespace lumivane
