#include "picture/TileBuild.h"

#include <vector>

namespace lumivane {
namespace {

// A lone copy of the whole source onto the whole display, as one tile makes.
bool coversBoth(const std::vector<TileCopy>& copies, const RasterSurface& from, const RasterSurface& to) {
    if (copies.size() != 1) return false;
    const TileCopy& c = copies.front();
    return c.sourceX == 0 && c.sourceY == 0 && c.destX == 0 && c.destY == 0 && c.width == to.scaleWidth() &&
           c.height == to.scaleHeight() && from.scaleWidth() == to.scaleWidth() &&
           from.scaleHeight() == to.scaleHeight();
}

}  // namespace

void buildTiles(RasterSurface& source, RasterSurface& display, const AppState& state, TiledArea area,
                DrawProgress* progress) {
    source.clear();
    DrawContext tile{source, state.design, state.working, progress};
    // The copies come after all drawing, so they may wait until the tile is done.
    std::vector<TileCopy> copies;
    renderTiles(tile, display, area, [&](const TileCopy& c) { copies.push_back(c); });
    if (drawingStopped(tile)) return;
    // The source is cleared before its next use: a copy of all of it may
    // simply take its pixels.
    if (!coversBoth(copies, source, display) || !display.swapPixels(source)) {
        display.copyBlocksFrom(source, copies);
    }
}

}  // namespace lumivane
