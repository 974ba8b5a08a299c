#include "render/TiledPicture.h"

#include <algorithm>

#include "model/Numeric.h"
#include "render/Renderers.h"

namespace lumivane {
namespace {

// The cells along one axis: the copy at the k-th tile origin stays visible
// from that origin to the next one, the last copy to the surface's end (the
// source's overhang beyond the tile). Origins at or past the end are hidden;
// tiles of 0 pixels pile every copy on the first origin, so one is seen.
struct Span {
    std::int32_t begin;
    std::int32_t end;
};

std::vector<Span> spansAlong(std::int32_t full, std::int32_t tile, std::int16_t repeat) {
    std::vector<Span> spans;
    if (full <= 0) return spans;
    if (tile <= 0) {
        spans.push_back({0, full});
        return spans;
    }
    // Only origins below `full` can show anything.
    const std::int64_t visible = std::min<std::int64_t>(repeat, (full - 1) / tile + 1);
    for (std::int64_t k = 0; k < visible; ++k) {
        const auto begin = static_cast<std::int32_t>(k * tile);
        const auto end = k + 1 == visible ? full : static_cast<std::int32_t>((k + 1) * tile);
        spans.push_back({begin, end});
    }
    return spans;
}

}  // namespace

std::int32_t tileSide(std::int32_t scaleSide, std::int16_t repeat) {
    return rnd(static_cast<double>(scaleSide) / repeat);
}

std::vector<TileCopy> visibleTileCopies(std::int32_t fullW, std::int32_t fullH, std::int32_t tileW,
                                        std::int32_t tileH, std::int16_t repeatX, std::int16_t repeatY) {
    std::vector<TileCopy> copies;
    if (repeatX <= 0 || repeatY <= 0) return copies;
    const std::vector<Span> columns = spansAlong(fullW, tileW, repeatX);
    const std::vector<Span> rows = spansAlong(fullH, tileH, repeatY);
    copies.reserve(columns.size() * rows.size());
    for (const Span& c : columns) {
        for (const Span& r : rows) {
            // Each cell shows the source from its top-left corner.
            copies.push_back({0, 0, c.begin, r.begin, c.end - c.begin, r.end - r.begin});
        }
    }
    return copies;
}

void renderTiles(DrawContext& source, Surface& display, TiledArea area, const BlockTransfer& copy) {
    const Design& d = source.design;
    const std::int32_t fullW = display.scaleWidth();
    const std::int32_t fullH = display.scaleHeight();
    if (d.repeatX <= 0 || d.repeatY <= 0) return;
    const std::int32_t tileW = tileSide(area.width, d.repeatX);
    const std::int32_t tileH = tileSide(area.height, d.repeatY);
    drawPattern(source, 0, 0, clampToInt16(tileW), clampToInt16(tileH));
    display.clear();
    for (const TileCopy& c : visibleTileCopies(fullW, fullH, tileW, tileH, d.repeatX, d.repeatY)) copy(c);
}

}  // namespace lumivane
