#pragma once
#include <functional>

#include "model/AppState.h"
#include "raster/RasterSurface.h"
#include "render/WorkProgress.h"

namespace lumivane {

// The drawing part of a tiled picture build: clears the source surface,
// draws one tile on it and copies it across the display surface. The
// progress window's fill bar, when given, follows every band. Tile sizes come
// from pictureScaleWidth and pictureScaleHeight. The picture window and the
// headless renderer share it, so both make the same pixels. `work`, when
// given, hears how far the tile is drawn; asked to stop, the build leaves
// the rest of the tile and the copies out.
void buildTiles(RasterSurface& picSrc, RasterSurface& picShow, AppState& state,
                std::function<void(float)> fillBar = {}, WorkProgress* work = nullptr);

}  // namespace lumivane
