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

// The SetProperty calls that give every monitor its own picture, zoomed
// (image-style 5): on each workspace the desktop lists for a screen's name;
// for a screen it lists none, on every workspace number it lists for any
// monitor (workspace 0 when there are none). Monitors that are not among
// the screens keep their pictures.
std::vector<BusCall> xfceBackdropCalls(const std::vector<std::string>& propertyNames,
                                       const std::vector<ScreenArea>& screens,
                                       const std::vector<std::string>& picturePerScreen);

}  // namespace lumivane
