#pragma once
#include <cstdint>

#include "raster/PixelRows.h"
#include "render/Surface.h"

namespace lumivane {

// The stroke of an ellipse outline: the pixels inside the outer ellipse
// (edge included) and outside the inner one (edge excluded), both around
// the same whole-pixel centre. Measured from the centre, the pixels lie in
// the half-open band (inner, outer], so a band one wider always holds one
// more pixel. An inner radius of 0 or less leaves no hole.
struct Ring {
    Point centre{};
    double outerX = 0.0;
    double outerY = 0.0;
    double innerX = 0.0;
    double innerY = 0.0;
};

// The ring a pen of `width` draws along the ellipse with radii rx, ry:
// centred on the outline in solid style, or inside it in inside-solid style,
// where its outermost pixels lie at the radii themselves.
Ring penRing(Point centre, double rx, double ry, std::int32_t width, PenStyle style);

// The directions from a centre between two angles, counter-clockwise from
// `start` to `end` in radians, 0 pointing right and π/2 straight up (towards
// smaller y). Directions on either bounding ray belong to it.
class ArcSector {
public:
    // Equal angles, or angles a whole turn apart, take in every direction;
    // angles that are not finite take in none.
    ArcSector(double start, double end);

    bool takesNone() const { return none_; }
    // The x offsets from the centre, on the row dy below it, whose direction
    // lies in the sector: at most two intervals, the second empty if unused.
    void rowOffsets(double dy, double lo[2], double hi[2]) const;

private:
    bool all_ = false;
    bool none_ = false;
    bool wide_ = false;  // more than a half turn: the union of two half-planes
    double startX_ = 1.0, startY_ = 0.0, endX_ = 1.0, endY_ = 0.0;
};

// Draws the ring, or only its part inside `sector` when one is given.
void drawRing(const PixelRows& rows, const Ring& ring, const ArcSector* sector, std::uint32_t pixel);

}  // namespace lumivane
