/*
 * Serves a picture as bands of rows through a stored callable, built either over pixels in memory
 * or around another picture's callable so that an observer gets each drawn band before its taker.
 */
#include "raster/PictureBands.h"

#include <algorithm>

#include "raster/ParallelWork.h"

namespace lumivane {

void forEachBandIndex(std::size_t count, bool backwards, unsigned threads, const std::function<void(std::size_t)>& work) {
    // forEachIndex hands out indices in order, one at a time.
    forEachIndex(count, threads, [&](std::size_t i) { work(backwards ? count - 1 - i : i); });
}

PictureBands bandsOf(const PixelImageView& picture) {
    PictureBands bands{picture.width, picture.height, picture.dotsPerMeterX, picture.dotsPerMeterY, {}};
    // Leaves forEach unset, so isEmpty() holds even for null pixels with positive sizes.
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0) return bands;
    bands.forEach = [picture](int bandRows, bool bottomUp, unsigned threads, const BandTaker& take) {
        const int rows = std::max(bandRows, 1);
        // Rounds up to count a short last band: 10 rows in bands of 4 give 13 / 4 = 3, starting at
        // rows 0, 4 and 8, the last with 2 rows.
        const auto count = static_cast<std::size_t>((picture.height + rows - 1) / rows);
        forEachBandIndex(count, bottomUp, threads, [&](std::size_t band) {
            const int first = static_cast<int>(band) * rows;
            PixelImageView part = picture;
            // Widened before multiplying, so the offset into a large picture does not overflow
            // int.
            part.pixels = picture.pixels + static_cast<std::ptrdiff_t>(first) * picture.stride;
            part.height = std::min(rows, picture.height - first);
            take(band, part);
        });
    };
    return bands;
}

PictureBands seenAsDrawn(PictureBands picture, RowsSeen seen) {
    // Calling an empty std::function would throw, so without an observer the picture goes back
    // unwrapped.
    if (picture.isEmpty() || !seen) return picture;
    picture.forEach = [drawn = std::move(picture.forEach), seen = std::move(seen)](
                          int bandRows, bool bottomUp, unsigned threads, const BandTaker& take) {
        // The same clamped size goes to the inner callable and into band * rows; a raw 0 would
        // report every band at row 0.
        const int rows = std::max(bandRows, 1);
        drawn(rows, bottomUp, threads, [&](std::size_t band, const PixelImageView& part) {
            if (part.pixels) seen(static_cast<int>(band) * rows, part);
            take(band, part);
        });
    };
    return picture;
}

}  // namespace lumivane
