#include "picture/Borders.h"

#include <array>

namespace lumivane {

void drawBorders(Surface& picShow, const Design& design) {
    for (int c = 0; c < borderCount; ++c) {
        const BorderSide& border = design.borders[static_cast<std::size_t>(c)];
        if (border.width == 0) continue;
        picShow.setDrawWidth(1);
        for (std::int32_t d = 0; d < border.width; ++d) {
            const std::int32_t w = picShow.scaleWidth();
            const std::int32_t h = picShow.scaleHeight();
            // The ring at distance d, from the top-right corner anticlockwise and back.
            const std::array<Point, 5> ring = {
                Point{w - d - 1, d}, Point{d, d}, Point{d, h - d - 1}, Point{w - d - 1, h - d - 1}, Point{w - d - 1, d}};
            picShow.line(ring[static_cast<std::size_t>(c)], ring[static_cast<std::size_t>(c + 1)], border.color);
        }
    }
}

}  // namespace lumivane
