#include "raster/BoxRaster.h"

#include <algorithm>

namespace lumivane {
namespace {

struct Edges {
    std::int64_t left, top, right, bottom;
};

// The outer edge of the stroke around the box with corners a and b.
Edges strokeOuterEdges(Point a, Point b, std::int64_t width, PenStyle style) {
    const std::int64_t out = (style == PenStyle::InsideSolid) ? 0 : width / 2;
    return {std::min<std::int64_t>(a.x, b.x) - out, std::min<std::int64_t>(a.y, b.y) - out,
            std::max<std::int64_t>(a.x, b.x) + out, std::max<std::int64_t>(a.y, b.y) + out};
}

}  // namespace

void drawBoxOutline(const PixelRows& rows, Point a, Point b, std::int32_t width, PenStyle style,
                    std::uint32_t pixel) {
    const std::int64_t w = std::max<std::int32_t>(width, 1);
    const Edges e = strokeOuterEdges(a, b, w, style);
    // The hole inside the stroke; when the stroke meets itself there is none.
    const std::int64_t holeTop = e.top + w;
    const std::int64_t holeBottom = e.bottom - w;
    if (e.left + w > e.right - w || holeTop > holeBottom) {
        rows.rect(e.left, e.top, e.right, e.bottom, pixel);
        return;
    }
    rows.rect(e.left, e.top, e.right, holeTop - 1, pixel);
    rows.rect(e.left, holeBottom + 1, e.right, e.bottom, pixel);
    rows.rect(e.left, holeTop, e.left + w - 1, holeBottom, pixel);
    rows.rect(e.right - w + 1, holeTop, e.right, holeBottom, pixel);
}

void drawFilledBox(const PixelRows& rows, Point a, Point b, std::int32_t width, PenStyle style,
                   std::uint32_t pixel) {
    // The stroke's inner edge never lies outside the box, so outline and
    // inside together are exactly the stroke's outer rectangle.
    const Edges e = strokeOuterEdges(a, b, std::max<std::int32_t>(width, 1), style);
    rows.rect(e.left, e.top, e.right, e.bottom, pixel);
}

}  // namespace lumivane
