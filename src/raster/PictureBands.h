#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "raster/PixelImageView.h"

namespace lumivane {

// The rows of band `index` (bands counted from the top), valid only during
// the call; no pixels when the band could not be drawn (no memory for it).
using BandTaker = std::function<void(std::size_t index, const PixelImageView& rows)>;

// A finished picture handed to a file writer a band of rows at a time, so
// that a picture still to be drawn can be drawn band by band into a little
// memory that stays in the cache, and each band written as soon as it is
// done, rather than drawn whole into fresh memory first.
struct PictureBands {
    int width = 0;
    int height = 0;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
    // Hands every band of `bandRows` rows (the last may have fewer) to
    // `take`, on up to `threads` threads: each band once, several bands
    // possibly at once. Bands are begun in order, from the bottom when
    // `bottomUp` is set; a taker that waits for an earlier band's turn is
    // never waiting for a band not yet begun.
    std::function<void(int bandRows, bool bottomUp, unsigned threads, const BandTaker& take)> forEach;

    bool isEmpty() const { return width <= 0 || height <= 0 || !forEach; }
};

// The bands of pixels already in memory; the view must outlive the bands.
PictureBands bandsOf(const PixelImageView& picture);

// The rows of a picture from row `top` on, valid only during the call.
using RowsSeen = std::function<void(int top, const PixelImageView& rows)>;

// The same bands, each also shown to `seen` as it is drawn, before its
// taker has it: on the band's own thread, so several bands may be seen at
// once. A band that could not be drawn is not seen.
PictureBands seenAsDrawn(PictureBands picture, RowsSeen seen);

// Runs `work(band)` for bands 0..count-1 on up to `threads` threads, begun
// in order, from the last band when `backwards` is set.
void forEachBandIndex(std::size_t count, bool backwards, unsigned threads, const std::function<void(std::size_t)>& work);

}  // namespace lumivane
