#pragma once
#include <string>
#include <vector>

#include "background/BusCall.h"
#include "background/ScreenArea.h"

namespace lumivane {

// XFCE keeps a picture for every monitor and workspace in the channel
// xfce4-desktop, under /backdrop/screen0/monitor<NAME>/workspace<N>/
// last-image, NAME being the monitor's output name ("HDMI-1").

// GetAllProperties of /backdrop: what the desktop has set up so far.
BusCall xfceBackdropQuery();

// Whether the listing's error (its bus name) says that nothing is set up
// yet: before xfdesktop has ever run on a profile the channel has no
// /backdrop, and xfconfd answers PropertyNotFound (ChannelNotFound where
// the channel itself is missing). The desktop has no workspaces then.
bool xfceNothingSetUp(const std::string& errorName);

// A screen's name as xfdesktop puts it after "monitor": its RandR output's
// ("HDMI-1"), or "screen" for a screen without outputs, which Qt names by
// its display and number (":0.0").
std::string xfceMonitorName(const std::string& screenName);

// The SetProperty calls that give every monitor its own picture, zoomed
// (image-style 5): on each workspace the desktop lists for a screen's
// monitor name; for a screen it lists none, on every workspace number it
// lists for any monitor (workspace 0 when there are none, as xfdesktop
// numbers its first). Monitors that are not among the screens keep their
// pictures.
std::vector<BusCall> xfceBackdropCalls(const std::vector<std::string>& propertyNames,
                                       const std::vector<ScreenArea>& screens,
                                       const std::vector<std::string>& picturePerScreen);

}  // namespace lumivane
