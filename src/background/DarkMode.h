#pragma once
#include <optional>
#include <string>
#include <vector>

#include "background/BackgroundReport.h"
#include "background/DesktopWays.h"

namespace lumivane {

// Which of the desktop's backgrounds a setting sets. Both: one design for
// light and dark mode (on a desktop that keeps a picture of its own for dark
// mode, it gets the same one). LightAndDark: one design for light mode and
// another for dark mode. DarkOnly: the dark-mode background alone, the
// light one kept.
enum class BackgroundModes { Both, LightAndDark, DarkOnly };

// Whether the way keeps a dark-mode picture apart from the light one: the
// GNOME settings whose schema has picture-uri-dark (GNOME 42 and later).
// The others show one background in both modes.
bool keepsDarkPicture(std::optional<BackgroundWay> way, const std::vector<std::string>& schemaKeys);

// DarkOnly on a desktop with one background for both modes: nothing is set.
BackgroundReport oneBackgroundReport();
// LightAndDark there: the light design was set, which the report says; the
// exit status tells that the dark one was not, unless the setting failed.
BackgroundReport withDarkNotSet(BackgroundReport report);
// The dark-mode picture was set.
BackgroundReport darkBackgroundSetReport();

}  // namespace lumivane
