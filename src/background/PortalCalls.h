#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "background/BusCall.h"
#include "background/WayStatus.h"

namespace lumivane {

// The desktop portal's Wallpaper interface: SetWallpaperFile(parent window,
// the picture's descriptor, {"set-on": "background", "show-preview": false,
// "handle_token": token}). The portal answers with a Request object whose
// Response signal tells the outcome; the caller listens on the object's path
// before it calls, as the path follows from its own bus name and the token.
BusCall portalWallpaperCall(const std::string& parentWindow, const std::string& picturePath, const std::string& token);

// /org/freedesktop/portal/desktop/request/SENDER/TOKEN, SENDER being the
// caller's unique bus name without its ':' and with '_' for each '.'.
std::string portalRequestPath(const std::string& uniqueName, const std::string& token);

inline constexpr const char* kPortalRequestInterface = "org.freedesktop.portal.Request";

// What the Response means: 0 set, 1 cancelled by the user, anything else
// refused (the user's permission withheld or the desktop unable); no
// Response at all, no answer.
WayStatus portalOutcome(std::optional<std::uint32_t> response);

}  // namespace lumivane
