#pragma once
#include "model/AppState.h"
#include "raster/RasterSurface.h"
#include "render/DrawProgress.h"
#include "render/TiledPicture.h"

namespace lumivane {

// The drawing part of a tiled picture build: clears the source surface,
// draws one tile on it and copies it across the display surface. The tiles
// share out `area`. The picture window and the headless renderer share it,
// so both make the same pixels. `progress`, when given, hears after every
// band how far the tile is drawn; asked to stop, the build leaves the rest
// of the tile and the copies out.
void buildTiles(RasterSurface& source, RasterSurface& display, const AppState& state, TiledArea area,
                DrawProgress* progress = nullptr);

}  // namespace lumivane
