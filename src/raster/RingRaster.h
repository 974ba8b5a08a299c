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

    friend bool operator==(const ArcSector&, const ArcSector&) = default;

private:
    bool all_ = false;
    bool none_ = false;
    bool wide_ = false;  // more than a half turn: the union of two half-planes
    double startX_ = 1.0, startY_ = 0.0, endX_ = 1.0, endY_ = 0.0;
};

// Draws the ring, or only its part inside `sector` when one is given.
//
// A row's pixels depend on the centre's column only through a shift, except
// where a bound lies so near a whole number that the rounding tolerance
// (which grows with the distance from the origin) decides it; so each
// thread keeps the rows of the last ring shape it drew as offsets from the
// centre and moves them to the next centre, working out afresh only the
// rows it cannot be sure of. Rings of one shape drawn one after another at
// different centres, as a wave's arcs are, then cost little more than their
// pixels.
void drawRing(const PixelRows& rows, const Ring& ring, const ArcSector* sector, std::uint32_t pixel);

// The same pixels, every row worked out from its own absolute position:
// the plain rasteriser that drawRing must match.
void drawRingRowByRow(const PixelRows& rows, const Ring& ring, const ArcSector* sector, std::uint32_t pixel);

}  // namespace lumivane
