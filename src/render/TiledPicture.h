#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "render/DrawContext.h"

namespace lumivane {

// One block copied from the source surface to the display surface.
struct TileCopy {
    std::int32_t sourceX = 0;
    std::int32_t sourceY = 0;
    std::int32_t destX = 0;
    std::int32_t destY = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const TileCopy&, const TileCopy&) = default;
};

// The platform's block transfer from the source surface to the display surface.
using BlockTransfer = std::function<void(const TileCopy&)>;

// The tile side for a surface side shared among repeat tiles: rnd(side / repeat).
std::int32_t tileSide(std::int32_t scaleSide, std::int16_t repeat);

// The picture size, in pixels, that the repeat tiles share: each tile is
// tileSide of it along each side.
struct TiledArea {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The copies that leave the display surface (fullW × fullH) as copying the
// whole source to every tile origin ((j − 1) × tileW, (i − 1) × tileH),
// columns left to right and rows top to bottom, would: each later copy covers
// the overhang of the earlier ones, so every pixel shows the source at its
// offset within the last tile origin at or before it. Each visible cell is
// copied once, the strip beyond the last tile included. Nothing when either
// repeat count is 0 or less.
std::vector<TileCopy> visibleTileCopies(std::int32_t fullW, std::int32_t fullH, std::int32_t tileW,
                                        std::int32_t tileH, std::int16_t repeatX, std::int16_t repeatY);

// Draws one tile at the top-left of the source surface (ctx.surface), clears
// the display surface and copies the tile across it. The tiles share out
// `area`; with either repeat count 0 or less nothing is drawn and the
// display keeps what it showed.
void renderTiles(DrawContext& source, Surface& display, TiledArea area, const BlockTransfer& copy);

}  // namespace lumivane
