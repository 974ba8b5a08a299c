#pragma once
#include <string>
#include <vector>

#include "background/BusCall.h"

namespace lumivane {

// The Plasma shell's wallpaper of screen n is its image wallpaper with the
// picture cropped to fill the screen (FillMode 2, Qt Quick's
// PreserveAspectCrop, which Plasma itself uses by default). Plasma numbers
// the screens; the calls take the screens in the order given, screen 0 first.

// setWallpaper("org.kde.image", {"Image", "FillMode"}, n): one call for each
// screen, as Plasma's own wallpaper settings make it (Plasma 6).
std::vector<BusCall> plasmaWallpaperCalls(const std::vector<std::string>& picturePerScreen);

// evaluateScript with a desktop script that gives each desktop the picture
// of its screen: the way of a Plasma without setWallpaper.
BusCall plasmaScriptCall(const std::vector<std::string>& picturePerScreen);

}  // namespace lumivane
