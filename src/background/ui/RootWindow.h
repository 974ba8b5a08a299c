#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "background/RootTiles.h"
#include "background/ScreenArea.h"
#include "background/WayStatus.h"

namespace lumivane {

// The root window of the display (DISPLAY when empty), or nothing when no X
// server answers there.
std::optional<RootFacts> inspectRootWindow(const std::string& display);

// Makes the root window's background a new pixmap of its size with each
// tile's part of its picture (the PNG files in `pictures`, read back where
// no RootCanvas took their pixels as they were drawn), black where no
// screen is, as the classic root setters do: the pixmap is named by
// _XROOTPMAP_ID and ESETROOT_PMAP_ID for pseudo-transparent programs, the
// previous setter's pixmap is freed, and the new one outlives the program.
// Nothing changes unless the whole pixmap could be made.
WayStatus setRootPixmap(const std::string& display, const std::vector<RootTile>& tiles,
                        const std::vector<std::string>& pictures);

}  // namespace lumivane
