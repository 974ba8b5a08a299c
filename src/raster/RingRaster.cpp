#include "raster/RingRaster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumivane {
namespace {

constexpr double kInfinity = HUGE_VAL;
constexpr double kTurn = 2.0 * std::numbers::pi;

// Angles arrive in single precision, so sin(π) is about -9e-8 rather than 0.
// Snapping such components to 0 keeps the half-turn arcs exactly on their
// axes, so that their ends are whole rows or columns of pixels.
double snapped(double v) { return std::fabs(v) < 1e-6 ? 0.0 : v; }

// Half the chord of the ellipse with radii (rx, ry) at height dy from its centre.
double halfChord(double rx, double ry, double dy) {
    const double a = std::fabs(dy);
    if (!(a <= ry) || ry <= 0.0) return -1.0;
    return rx * std::sqrt((ry - a) * (ry + a)) / ry;
}

// The offsets u with k × u >= m: a half-line, everything or nothing.
void halfLine(double k, double m, double& lo, double& hi) {
    if (k == 0.0) {
        lo = (m <= 0.0) ? -kInfinity : kInfinity;
        hi = (m <= 0.0) ? kInfinity : -kInfinity;
    } else if (k > 0.0) {
        lo = m / k;
        hi = kInfinity;
    } else {
        lo = -kInfinity;
        hi = m / k;
    }
}

}  // namespace

Ring penRing(Point centre, double rx, double ry, std::int32_t width, PenStyle style) {
    const double w = std::max<std::int32_t>(width, 1);
    if (style == PenStyle::InsideSolid) {
        // The outer edge of the stroke is the outline itself; the half pixel
        // takes in the pixels whose centres lie on it.
        return {centre, rx + 0.5, ry + 0.5, rx + 0.5 - w, ry + 0.5 - w};
    }
    return {centre, rx + w / 2.0, ry + w / 2.0, rx - w / 2.0, ry - w / 2.0};
}

ArcSector::ArcSector(double start, double end) {
    if (!std::isfinite(start) || !std::isfinite(end)) {
        none_ = true;
        return;
    }
    double sweep = std::fmod(end - start, kTurn);
    if (sweep < 0.0) sweep += kTurn;
    if (sweep < 1e-9 || kTurn - sweep < 1e-9) {
        all_ = true;
        return;
    }
    wide_ = sweep > std::numbers::pi;
    startX_ = snapped(std::cos(start));
    startY_ = snapped(std::sin(start));
    endX_ = snapped(std::cos(end));
    endY_ = snapped(std::sin(end));
}

void ArcSector::rowOffsets(double dy, double lo[2], double hi[2]) const {
    lo[1] = kInfinity;
    hi[1] = -kInfinity;
    if (none_) {
        lo[0] = kInfinity;
        hi[0] = -kInfinity;
        return;
    }
    if (all_) {
        lo[0] = -kInfinity;
        hi[0] = kInfinity;
        return;
    }
    // In the usual upward orientation the offset is p = (dx, -dy).
    // Left of the start ray: cross(start, p) >= 0, that is -sy × dx >= sx × dy.
    double sLo, sHi;
    halfLine(-startY_, startX_ * dy, sLo, sHi);
    // Right of the end ray: cross(p, end) >= 0, that is ey × dx >= -ex × dy.
    double eLo, eHi;
    halfLine(endY_, -endX_ * dy, eLo, eHi);
    if (wide_) {
        lo[0] = sLo, hi[0] = sHi;
        lo[1] = eLo, hi[1] = eHi;
    } else {
        lo[0] = std::max(sLo, eLo);
        hi[0] = std::min(sHi, eHi);
    }
}

void drawRing(const PixelRows& rows, const Ring& ring, const ArcSector* sector, std::uint32_t pixel) {
    if (sector && sector->takesNone()) return;
    if (!(ring.outerX >= 0.0) || !(ring.outerY >= 0.0)) return;
    const double cx = ring.centre.x;
    const double cy = ring.centre.y;
    const bool hole = ring.innerX > 0.0 && ring.innerY > 0.0;
    const WholeRange band = wholeRange(cy - ring.outerY, cy + ring.outerY, rows.height);
    const std::int64_t last = std::min(band.last, rows.end() - 1);
    for (std::int64_t y = std::max(band.first, rows.first()); y <= last; ++y) {
        const double dy = static_cast<double>(y) - cy;
        const double outer = halfChord(ring.outerX, ring.outerY, dy);
        if (outer < 0.0) continue;
        // The row's stroke: one run across, or two where it crosses the hole.
        WholeRange runs[2];
        const double inner = hole ? halfChord(ring.innerX, ring.innerY, dy) : -1.0;
        if (inner < 0.0) {
            runs[0] = wholeRange(cx - outer, cx + outer, rows.width);
        } else {
            runs[0] = wholeRange(cx - outer, cx - inner, rows.width, false, true);
            runs[1] = wholeRange(cx + inner, cx + outer, rows.width, true, false);
        }
        if (!sector) {
            for (const WholeRange& run : runs) rows.span(y, run, pixel);
            continue;
        }
        double lo[2], hi[2];
        sector->rowOffsets(dy, lo, hi);
        for (int s = 0; s < 2; ++s) {
            const WholeRange allowed = wholeRange(cx + lo[s], cx + hi[s], rows.width);
            for (const WholeRange& run : runs) rows.span(y, intersect(run, allowed), pixel);
        }
    }
}

}  // namespace lumivane
