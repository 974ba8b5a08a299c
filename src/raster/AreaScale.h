#pragma once
#include <cstdint>

#include "raster/PixelBuffer.h"
#include "raster/PixelImageView.h"

namespace lumivane {

struct PixelSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const PixelSize&) const = default;
};

// The size a picture of `picture` pixels takes to fit in side × side pixels
// with its proportions kept: the longer side becomes `side`, the other one
// is rounded and at least 1. A picture that fits already keeps its size, as
// enlarging adds nothing to it. Sides below 1 give {0, 0}.
PixelSize fitInSquare(PixelSize picture, std::int32_t side);

// The picture made smaller by area averaging: each new pixel is the mean of
// the old pixels it covers, each weighed by how much of it lies under the
// new pixel, rounded to the nearest value. Smooth gradients stay smooth and
// thin lines fade instead of vanishing or breaking up, as they would when
// pixels were merely picked. Each side of `size` must lie between 1 and the
// picture's own; otherwise, or for an empty picture, the result is empty.
PixelBuffer scaleDownByArea(const PixelImageView& picture, PixelSize size);

// A thumbnail of the picture, fitting in side × side pixels: the picture
// made smaller by area averaging into `smaller`, or the picture itself when
// it fits already; it has no print size either way. Empty when the picture
// is, or when there is no memory for the smaller one. The view is valid
// while the picture and `smaller` are.
PixelImageView thumbnailOf(const PixelImageView& picture, std::int32_t side, PixelBuffer& smaller);

}  // namespace lumivane
