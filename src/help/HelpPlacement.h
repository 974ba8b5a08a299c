#pragma once
#include <vector>

#include "model/TwipScale.h"

namespace lumivane {

// Where a newly opened help viewer of `width` × `height` pixels stands on a
// screen whose free room is `room`: level with the top of the windows it
// must keep clear of, just right of them, else just left of them, else
// below or above them; when no side has room it stands right of them,
// pushed back inside the room, and may cover them.
PixelRect placeHelpViewer(const PixelRect& room, const std::vector<PixelRect>& keepClear, int width, int height);

}  // namespace lumivane
