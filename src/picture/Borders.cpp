/*
 * Paints the design's borders line by line and, separately, lists the rectangles those lines
 * touch. Both functions walk the sides by the same index, so the order of the borders in the
 * design, the ring's corners and the switch must agree.
 */
#include "picture/Borders.h"

#include <algorithm>
#include <array>

namespace lumivane {

void drawBorders(Surface& display, const Design& design) {
    for (int c = 0; c < borderCount; ++c) {
        const BorderSide& border = design.borders[static_cast<std::size_t>(c)];
        // A negative width passes this test, but the loop below then runs no turns.
        if (border.width == 0) continue;
        // The lines lie one pixel apart, so a border's thickness comes from their number, not from
        // the pen.
        display.setDrawWidth(1);
        for (std::int32_t d = 0; d < border.width; ++d) {
            const std::int32_t w = display.scaleWidth();
            const std::int32_t h = display.scaleHeight();
            // The ring at distance d, from the top-right corner anticlockwise and back.
            const std::array<Point, 5> ring = {
                Point{w - d - 1, d}, Point{d, d}, Point{d, h - d - 1}, Point{w - d - 1, h - d - 1}, Point{w - d - 1, d}};
            // Side c joins corners c and c + 1, which is why the first corner is repeated at the
            // end. On a 100 × 80 surface at d = 2, the top line runs from (97, 2) to (2, 2).
            display.line(ring[static_cast<std::size_t>(c)], ring[static_cast<std::size_t>(c + 1)], border.color);
        }
    }
}

std::vector<PixelRect> borderStrips(const Design& design, std::int32_t width, std::int32_t height) {
    std::vector<PixelRect> strips;
    for (int c = 0; c < borderCount; ++c) {
        // The limit is the picture's longer side, so a strip can reach outside: a bottom border of
        // 80 on 100 × 50 starts at -30.
        const std::int32_t w = std::min<std::int32_t>(design.borders[static_cast<std::size_t>(c)].width,
                                                       std::max(width, height));
        if (w <= 0) continue;
        switch (c) {
            // A strip spans its whole side although the inner lines are shorter, so strips overlap
            // at the corners.
            case BorderTop: strips.push_back({0, 0, width, w}); break;
            case BorderLeft: strips.push_back({0, 0, w, height}); break;
            case BorderBottom: strips.push_back({0, height - w, width, w}); break;
            default: strips.push_back({width - w, 0, w, height}); break;
        }
    }
    return strips;
}

}  // namespace lumivane
