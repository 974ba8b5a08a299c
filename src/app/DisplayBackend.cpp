/*
 * Reads three environment variables into one value and picks Qt platform names from that value
 * alone.
 */
#include "app/DisplayBackend.h"

#include <cstdlib>

namespace lumivane {
namespace {

bool isSet(const std::optional<std::string>& value) { return value && !value->empty(); }

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

}  // namespace

std::optional<std::string> chooseDisplayBackend(const DisplayEnvironment& environment) {
    if (isSet(environment.qtPlatform)) return std::nullopt;
    // With both displays set, Qt gets a list it tries from left to right; with one or none, its
    // own choice stands.
    if (isSet(environment.waylandDisplay) && isSet(environment.x11Display)) return "xcb;wayland";
    return std::nullopt;
}

std::string backgroundPlatforms(const DisplayEnvironment& environment) {
    if (isSet(environment.qtPlatform)) return *environment.qtPlatform;
    std::string platforms;
    if (isSet(environment.x11Display)) platforms += "xcb;";
    if (isSet(environment.waylandDisplay)) platforms += "wayland;";
    // The last entry has no semicolon: both displays give "xcb;wayland;offscreen", neither gives
    // "offscreen".
    return platforms + "offscreen";
}

DisplayEnvironment currentDisplayEnvironment() {
    return {variable("WAYLAND_DISPLAY"), variable("DISPLAY"), variable("QT_QPA_PLATFORM")};
}

}  // namespace lumivane
