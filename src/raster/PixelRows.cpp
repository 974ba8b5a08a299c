/*
 * Fills a rectangle through span, which clips the columns.
 */
#include "raster/PixelRows.h"

namespace lumivane {

void PixelRows::rect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, std::uint32_t pixel) const {
    // Without this clamp, a huge y range would loop over rows span rejects.
    y0 = std::max(y0, first());
    y1 = std::min(y1, end() - 1);
    for (std::int64_t y = y0; y <= y1; ++y) span(y, x0, x1, pixel);
}

}  // namespace lumivane
