#include "raster/LineRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace lumivane {
namespace {

// Products of two coordinate differences need up to 66 bits.
__extension__ using Wide = __int128;

// Floor division for a positive divisor.
Wide floorDiv(Wide n, Wide d) {
    Wide q = n / d;
    if (n % d != 0 && n < 0) --q;
    return q;
}

// The x interval of a row, empty when lo > hi.
struct Interval {
    double lo = 1.0;
    double hi = 0.0;
    bool empty() const { return !(lo <= hi); }
};

constexpr double kInfinity = HUGE_VAL;

Interval hull(Interval a, Interval b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
}

Interval meet(Interval a, Interval b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

// The values of u with a <= k × u + m <= b.
Interval solveBetween(double k, double m, double a, double b) {
    if (k == 0.0) return (a <= m && m <= b) ? Interval{-kInfinity, kInfinity} : Interval{};
    const double u1 = (a - m) / k;
    const double u2 = (b - m) / k;
    return {std::min(u1, u2), std::max(u1, u2)};
}

// Where row y crosses the disc of radius r around (cx, cy).
Interval discRow(double cx, double cy, double r, double y) {
    const double dy = std::fabs(y - cy);
    if (!(dy <= r)) return {};
    // (r - dy)(r + dy) keeps its precision when dy is close to r.
    const double h = std::sqrt((r - dy) * (r + dy));
    return {cx - h, cx + h};
}

}  // namespace

void drawThinLine(const PixelRows& rows, Point from, Point to, std::uint32_t pixel) {
    // Step along the longer axis (u), the other one (v) follows.
    const bool steep = std::llabs(std::int64_t{to.y} - from.y) > std::llabs(std::int64_t{to.x} - from.x);
    std::int64_t u0 = steep ? from.y : from.x;
    std::int64_t v0 = steep ? from.x : from.y;
    std::int64_t u1 = steep ? to.y : to.x;
    std::int64_t v1 = steep ? to.x : to.y;
    // Walking from the smaller end makes the pixels independent of direction.
    if (u0 > u1) {
        std::swap(u0, u1);
        std::swap(v0, v1);
    }
    // Steps run over the rows that may be written when they are rows.
    const std::int64_t uBegin = steep ? rows.first() : 0;
    const std::int64_t uEnd = steep ? rows.end() : rows.width;
    const std::int64_t vSize = steep ? rows.width : rows.height;
    const std::int64_t uFirst = std::max<std::int64_t>(u0, uBegin);
    const std::int64_t uLast = std::min<std::int64_t>(u1, uEnd - 1);
    if (uFirst > uLast) return;

    const std::int64_t du = u1 - u0;
    const std::int64_t dv = v1 - v0;
    if (du == 0) {
        if (v0 >= 0 && v0 < vSize) rows.span(steep ? u0 : v0, steep ? v0 : u0, steep ? v0 : u0, pixel);
        return;
    }
    // v(u) = v0 + floor((2 (u - u0) dv + du) / (2 du)): the nearest pixel,
    // halves upward. The first visible step is computed exactly, the rest
    // by carrying the remainder.
    const std::int64_t den = 2 * du;
    const Wide num = Wide{2} * (uFirst - u0) * dv + du;
    const Wide q = floorDiv(num, den);
    std::int64_t v = v0 + static_cast<std::int64_t>(q);
    std::int64_t rem = static_cast<std::int64_t>(num - q * den);
    for (std::int64_t u = uFirst; u <= uLast; ++u) {
        if (v >= 0 && v < vSize) {
            if (steep)
                rows.span(u, v, v, pixel);
            else
                rows.span(v, u, u, pixel);
        }
        rem += 2 * dv;
        if (rem >= den) {
            rem -= den;
            ++v;
        } else if (rem < 0) {
            rem += den;
            --v;
        }
    }
}

void drawWideLine(const PixelRows& rows, Point from, Point to, std::int32_t width, std::uint32_t pixel) {
    const double shift = (width % 2 == 0) ? -0.5 : 0.0;
    const double x0 = from.x + shift;
    const double y0 = from.y + shift;
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    const double x1 = x0 + dx;
    const double y1 = y0 + dy;
    const double r = width / 2.0;
    const double length = std::hypot(dx, dy);
    const double lengthSquared = dx * dx + dy * dy;

    const WholeRange band = wholeRange(std::min(y0, y1) - r, std::max(y0, y1) + r, rows.height);
    const std::int64_t last = std::min(band.last, rows.end() - 1);
    for (std::int64_t y = std::max(band.first, rows.first()); y <= last; ++y) {
        const double yc = static_cast<double>(y);
        // The capsule is convex, so the row meets it in one interval: the
        // hull of what it meets of the two caps and of the body between them.
        Interval cover = hull(discRow(x0, y0, r, yc), discRow(x1, y1, r, yc));
        if (lengthSquared > 0.0) {
            // Offsets u = x - x0 whose foot on the segment lies between its
            // ends, and whose distance from its line is at most r.
            const double ry = yc - y0;
            const Interval along = solveBetween(dx, dy * ry, 0.0, lengthSquared);
            const Interval across = solveBetween(-dy, dx * ry, -r * length, r * length);
            const Interval body = meet(along, across);
            if (!body.empty()) cover = hull(cover, {x0 + body.lo, x0 + body.hi});
        }
        if (!cover.empty()) rows.span(y, wholeRange(cover.lo, cover.hi, rows.width), pixel);
    }
}

void drawLine(const PixelRows& rows, Point from, Point to, std::int32_t width, std::uint32_t pixel) {
    if (width <= 1)
        drawThinLine(rows, from, to, pixel);
    else
        drawWideLine(rows, from, to, width, pixel);
}

}  // namespace lumivane
