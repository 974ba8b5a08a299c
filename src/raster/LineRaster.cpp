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
    std::int64_t uFirst = std::max<std::int64_t>(u0, uBegin);
    std::int64_t uLast = std::min<std::int64_t>(u1, uEnd - 1);
    if (uFirst > uLast) return;

    const std::int64_t du = u1 - u0;
    const std::int64_t dv = v1 - v0;
    if (!steep && du != 0) {
        // A shallow line crosses a band of rows in a few of its columns:
        // steps outside them would write nothing. The columns where the
        // line lies within half a pixel of the rows, and two more either
        // side for rounding; the steps themselves stay exact.
        const std::int64_t vLo = rows.first();
        const std::int64_t vHi = rows.end() - 1;
        if (vHi < vLo || (dv == 0 && (v0 < vLo || v0 > vHi))) return;
        if (dv != 0) {
            const double slope = static_cast<double>(du) / static_cast<double>(dv);
            const double a = static_cast<double>(u0) + (static_cast<double>(vLo - v0) - 0.5) * slope;
            const double b = static_cast<double>(u0) + (static_cast<double>(vHi - v0) + 0.5) * slope;
            uFirst = std::max(uFirst, clampedFloor(std::min(a, b), uFirst, uLast + 1) - 2);
            uLast = std::min(uLast, clampedCeil(std::max(a, b), uFirst - 1, uLast) + 2);
            if (uFirst > uLast) return;
        }
    }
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

namespace {

// A round-capped line of some pen width, shifted as its width requires,
// and how any row meets it.
struct WideLine {
    double x0, y0, x1, y1;  // the ends, shifted half a pixel for even widths
    double dx, dy;
    double r;
    double length, lengthSquared;

    WideLine(Point from, Point to, std::int32_t width) {
        const double shift = (width % 2 == 0) ? -0.5 : 0.0;
        x0 = from.x + shift;
        y0 = from.y + shift;
        dx = static_cast<double>(to.x) - from.x;
        dy = static_cast<double>(to.y) - from.y;
        x1 = x0 + dx;
        y1 = y0 + dy;
        r = width / 2.0;
        length = std::hypot(dx, dy);
        lengthSquared = dx * dx + dy * dy;
    }

    // The rows the line may touch within the rows that may be written.
    WholeRange rowsTouched(const PixelRows& rows) const {
        const WholeRange band = wholeRange(std::min(y0, y1) - r, std::max(y0, y1) + r, rows.height);
        return {std::max(band.first, rows.first()), std::min(band.last, rows.end() - 1)};
    }

    // The pixels of row y, worked out from its absolute position.
    WholeRange rowPixels(std::int64_t y, std::int64_t limit) const {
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
        if (cover.empty()) return {};
        return wholeRange(cover.lo, cover.hi, limit);
    }
};

// A line's coordinates and pen, and an image's width, within this reach
// keep every rounding slip of the estimated bounds far below the slack
// allowed for it.
constexpr double kEstimateReach = 1 << 24;

// How far an estimated bound, moved by `nudge` (the edge tolerance, down
// for a first pixel and up for a last one) and held to lo..hi, lies above
// a whole number; `whole` receives that number plus kLift. Bounds below -1
// or past the image's width clamp to the same pixel wherever they lie, so
// holding them close keeps the conversion defined, and the lift keeps the
// value positive, where truncation is the floor.
constexpr double kLift = 4.0;
inline double aboveWhole(double bound, double nudge, double lo, double hi, std::int64_t& whole) {
    const double lifted = std::clamp(bound, lo, hi) + (kLift + nudge);
    whole = static_cast<std::int64_t>(lifted);
    return lifted - static_cast<double>(whole);
}

// The remainders m (0 <= m < D) of the middle rows' whole-number stepping
// whose bound lies within the slack of a whole number: their rows are
// solved exactly. At most three ranges for either bound.
class UnsureRemainders {
public:
    void add(std::int64_t first, std::int64_t last) {
        if (first > last) return;
        first_[count_] = first;
        span_[count_] = static_cast<std::uint64_t>(last - first);
        ++count_;
    }
    bool has(std::int64_t m) const {
        for (int i = 0; i < count_; ++i)
            if (static_cast<std::uint64_t>(m - first_[i]) <= span_[i]) return true;
        return false;
    }

private:
    std::int64_t first_[6] = {};
    std::uint64_t span_[6] = {};
    int count_ = 0;
};

// How a bound c + m / D rounds for a remainder 0 <= m < D: up (a first
// pixel, ceil) or down (a last one, floor). Its value lies in [c, c + 1), so
// the whole part is floor(c), plus one where the fraction of c and m / D
// pass a whole number: from the cut on. Remainders near a decision, where
// the slips of c and of the exact solve could tell differently, are unsure.
class RemainderCut {
public:
    RemainderCut(double c, bool up, std::int64_t divisor, double slack, UnsureRemainders& unsure) {
        const double whole = std::floor(c);
        const double d = static_cast<double>(divisor);
        // The remainder at which the value reaches whole + 1, in (0, D].
        const double reachesNext = (1.0 - (c - whole)) * d;
        // ceil(c + m / D) = whole + 1 + (m > reachesNext), except at a value of
        // exactly whole (m = 0, unsure); floor(c + m / D) = whole + (m >= reachesNext).
        base_ = static_cast<std::int64_t>(whole) + (up ? 1 : 0);
        cut_ = static_cast<std::int64_t>(up ? std::floor(reachesNext) + 1.0 : std::ceil(reachesNext));
        // Within the slack of whole, whole + 1 or whole + 2, with room for
        // the slip of reachesNext itself.
        const double reach = 1.1 * slack * d + 1e-6;
        for (const double at : {reachesNext - d, reachesNext, reachesNext + d}) {
            const double first = std::clamp(std::ceil(at - reach), 0.0, d);
            const double last = std::clamp(std::floor(at + reach), -1.0, d - 1.0);
            unsure.add(static_cast<std::int64_t>(first), static_cast<std::int64_t>(last));
        }
    }
    std::int64_t at(std::int64_t q, std::int64_t m) const { return q + base_ + (m >= cut_ ? 1 : 0); }

private:
    std::int64_t base_ = 0;
    std::int64_t cut_ = 0;
};

// The middle rows of a wide line in whole numbers. With the ends shifted by
// `shift` (0 or one half), t dx / dy at row y is
// (2 (y - from.y) + 2 shift) dx / (2 dy) = q + m / D with 0 <= m < D = 2 |dy|,
// and it steps by the same whole and remainder every row; the bounds are
// that plus x0 - acrossHalf - tolerance (rounded up) and x0 + acrossHalf +
// tolerance (rounded down).
class AcrossRun {
public:
    AcrossRun(const WideLine& line, Point from, Point to, std::int32_t width, double acrossHalf, double slack)
        : fromY_(from.y),
          halfShift_(width % 2 == 0 ? 1 : 0),
          divisor_(2 * std::llabs(std::int64_t{to.y} - from.y)),
          perRow_((std::int64_t{to.x} - from.x) * (to.y > from.y ? 1 : -1)),
          first_(line.x0 - acrossHalf - 1e-7, true, divisor_, slack, unsure_),
          last_(line.x0 + acrossHalf + 1e-7, false, divisor_, slack, unsure_) {
        const Wide step = Wide{2} * perRow_;
        const Wide q = floorDiv(step, divisor_);
        qStep_ = static_cast<std::int64_t>(q);
        mStep_ = static_cast<std::int64_t>(step - q * divisor_);
    }

    void draw(const PixelRows& rows, const WideLine& line, WholeRange middle, std::uint32_t pixel) const {
        const Wide n = Wide{2 * (middle.first - fromY_) + halfShift_} * perRow_;
        const Wide q0 = floorDiv(n, divisor_);
        std::int64_t q = static_cast<std::int64_t>(q0);
        std::int64_t m = static_cast<std::int64_t>(n - q0 * divisor_);
        for (std::int64_t y = middle.first; y <= middle.last; ++y) {
            if (unsure_.has(m)) {
                const WholeRange xs = line.rowPixels(y, rows.width);
                if (!xs.empty()) rows.span(y, xs, pixel);
            } else {
                rows.span(y, first_.at(q, m), last_.at(q, m), pixel);
            }
            q += qStep_;
            m += mStep_;
            if (m >= divisor_) {
                m -= divisor_;
                ++q;
            }
        }
    }

private:
    std::int64_t fromY_;
    std::int64_t halfShift_;
    std::int64_t divisor_;
    std::int64_t perRow_;  // dx, signed as dy is
    std::int64_t qStep_ = 0;
    std::int64_t mStep_ = 0;
    UnsureRemainders unsure_;
    RemainderCut first_;
    RemainderCut last_;
};

// The rows far enough from both caps, and where the ends' side lines leave
// a whole pixel clear of the side lines' bounds on either hand, that a row
// meets the body alone, between the side lines. `loGap` and `hiGap` are
// along- minus across- and along+ minus across+ at t = 0, `slopeGap` the
// difference of their slopes; a row more on each side keeps rounding away.
WholeRange middleRows(const WideLine& line, double capReach, double loGap, double hiGap, double slopeGap,
                      WholeRange band) {
    // loGap + t slopeGap <= -1 and hiGap + t slopeGap >= 1.
    const double a = (-1.0 - loGap) / slopeGap;
    const double b = (1.0 - hiGap) / slopeGap;
    const double tLo = std::min(a, b);
    const double tHi = std::max(a, b);
    if (!((slopeGap > 0.0 ? b <= a : a <= b))) return {};
    const double lo = std::max(line.y0 + tLo, std::min(line.y0, line.y1) + capReach);
    const double hi = std::min(line.y0 + tHi, std::max(line.y0, line.y1) - capReach);
    const double keepLo = static_cast<double>(band.first) - 4.0;
    const double keepHi = static_cast<double>(band.last) + 4.0;
    if (!(lo <= hi)) return {};
    return {static_cast<std::int64_t>(std::ceil(std::clamp(lo, keepLo, keepHi))) + 1,
            static_cast<std::int64_t>(std::floor(std::clamp(hi, keepLo, keepHi))) - 1};
}

}  // namespace

void drawWideLineRowByRow(const PixelRows& rows, Point from, Point to, std::int32_t width, std::uint32_t pixel) {
    const WideLine line(from, to, width);
    const WholeRange band = line.rowsTouched(rows);
    for (std::int64_t y = band.first; y <= band.last; ++y) {
        const WholeRange xs = line.rowPixels(y, rows.width);
        if (!xs.empty()) rows.span(y, xs, pixel);
    }
}

namespace {

// An upright line's rows clear of both caps meet its body alone: with dx = 0
// the solve's terms in the row are exact zeros, so its bounds there are the
// same in every row, and one row's pixels are all of theirs. The rows near
// the caps are solved one by one.
void drawUprightLine(const PixelRows& rows, const WideLine& line, std::uint32_t pixel) {
    const WholeRange band = line.rowsTouched(rows);
    if (band.empty()) return;
    const double capReach = line.r + 1.0;
    const double keepLo = static_cast<double>(band.first) - 1.0;
    const double keepHi = static_cast<double>(band.last) + 1.0;
    const auto clear = WholeRange{
        static_cast<std::int64_t>(std::ceil(std::clamp(std::min(line.y0, line.y1) + capReach, keepLo, keepHi))) + 1,
        static_cast<std::int64_t>(std::floor(std::clamp(std::max(line.y0, line.y1) - capReach, keepLo, keepHi))) - 1};
    const WholeRange middle = intersect(band, clear);
    const auto solveRows = [&](std::int64_t first, std::int64_t last) {
        for (std::int64_t y = first; y <= last; ++y) {
            const WholeRange xs = line.rowPixels(y, rows.width);
            if (!xs.empty()) rows.span(y, xs, pixel);
        }
    };
    if (middle.empty()) return solveRows(band.first, band.last);
    solveRows(band.first, middle.first - 1);
    const WholeRange xs = line.rowPixels(middle.first, rows.width);
    if (!xs.empty())
        for (std::int64_t y = middle.first; y <= middle.last; ++y) rows.span(y, xs, pixel);
    solveRows(middle.last + 1, band.last);
}

}  // namespace

void drawWideLine(const PixelRows& rows, Point from, Point to, std::int32_t width, std::uint32_t pixel) {
    const WideLine line(from, to, width);
    const bool reachable = std::fabs(line.x0) <= kEstimateReach && std::fabs(line.y0) <= kEstimateReach &&
                           std::fabs(line.x1) <= kEstimateReach && std::fabs(line.y1) <= kEstimateReach &&
                           line.r <= kEstimateReach;
    if (reachable && line.dx == 0.0 && line.dy != 0.0) return drawUprightLine(rows, line, pixel);
    // The estimate needs both extents; level lines, and lines out of its
    // reach, are solved row by row.
    if (!reachable || line.dx == 0.0 || line.dy == 0.0) {
        drawWideLineRowByRow(rows, from, to, width, pixel);
        return;
    }
    const WholeRange band = line.rowsTouched(rows);
    if (band.empty()) return;
    // Away from the caps a row meets only the body. At t = y - y0 its bounds
    // are x0 + max(along-, across-) and x0 + min(along+, across+), with
    // along± = -t dy/dx + (|d|²/dx or 0) and across± = t dx/dy ± r |d| / |dy|:
    // straight lines in t. The exact solve rounds each of them a few times,
    // and so does this estimate; `slack` bounds both slips with a wide
    // margin, and the tolerance's share that grows with the bound as well.
    // A row whose estimate lies within the slack of a decision (a whole
    // number after the tolerance, or an empty body) is solved exactly.
    const double alongSlope = -line.dy / line.dx;
    const double alongEnd = line.lengthSquared / line.dx;
    const double acrossSlope = line.dx / line.dy;
    const double acrossHalf = line.r * line.length / std::fabs(line.dy);
    const double imageWidth = static_cast<double>(rows.width);
    const double reachT = std::max(std::fabs(static_cast<double>(band.first) - line.y0),
                                   std::fabs(static_cast<double>(band.last) - line.y0));
    const double scale = std::fabs(line.x0) + reachT * (std::fabs(alongSlope) + std::fabs(acrossSlope)) +
                         std::fabs(alongEnd) + acrossHalf + imageWidth + 8.0;
    const double slack = 1e-13 * scale + 1e-12 * (imageWidth + 3.0);
    if (!(slack < 1e-3) || !(imageWidth <= kEstimateReach)) {
        drawWideLineRowByRow(rows, from, to, width, pixel);
        return;
    }
    const double alongLo = line.x0 + std::min(alongEnd, 0.0);
    const double alongHi = line.x0 + std::max(alongEnd, 0.0);
    const double acrossLo = line.x0 - acrossHalf;
    const double acrossHi = line.x0 + acrossHalf;
    const double capReach = line.r + 1.0;
    const double keepLo = -2.5;
    const double keepHi = imageWidth + 2.5;
    const std::int64_t limit = rows.width;
    const auto estimatedRow = [&](std::int64_t y) {
        const double yc = static_cast<double>(y);
        const double t = yc - line.y0;
        if (std::fabs(t) > capReach && std::fabs(yc - line.y1) > capReach) {
            const double lo = std::max(alongLo + t * alongSlope, acrossLo + t * acrossSlope);
            const double hi = std::min(alongHi + t * alongSlope, acrossHi + t * acrossSlope);
            const double gap = hi - lo;
            if (gap < -2.0 * slack) return WholeRange{};  // the row misses the line
            if (gap > 2.0 * slack) {
                // The first pixel is ceil(lo - tolerance), the last floor(hi + tolerance).
                std::int64_t first, last;
                const double loPart = aboveWhole(lo, -1e-7, keepLo, keepHi, first);
                const double hiPart = aboveWhole(hi, 1e-7, keepLo, keepHi, last);
                if (loPart > slack && loPart < 1.0 - slack && hiPart > slack && hiPart < 1.0 - slack)
                    return WholeRange{std::clamp<std::int64_t>(first + 1 - static_cast<std::int64_t>(kLift), -1, limit),
                                      std::clamp<std::int64_t>(last - static_cast<std::int64_t>(kLift), -1, limit)};
            }
        }
        return line.rowPixels(y, limit);
    };
    const auto estimateRows = [&](std::int64_t first, std::int64_t last) {
        for (std::int64_t y = first; y <= last; ++y) {
            const WholeRange xs = estimatedRow(y);
            if (!xs.empty()) rows.span(y, xs, pixel);
        }
    };

    // In the middle rows, far from both caps and from the ends' side lines,
    // a row meets the body between the two side lines alone, and its bounds
    // step by the same dx/dy every row: they are carried from row to row in
    // whole numbers instead.
    const WholeRange middle = intersect(
        band, middleRows(line, capReach, alongLo - acrossLo, alongHi - acrossHi, alongSlope - acrossSlope, band));
    if (middle.empty()) {
        estimateRows(band.first, band.last);
        return;
    }
    estimateRows(band.first, middle.first - 1);
    AcrossRun(line, from, to, width, acrossHalf, slack).draw(rows, line, middle, pixel);
    estimateRows(middle.last + 1, band.last);
}

void drawLine(const PixelRows& rows, Point from, Point to, std::int32_t width, std::uint32_t pixel) {
    if (width <= 1)
        drawThinLine(rows, from, to, pixel);
    else
        drawWideLine(rows, from, to, width, pixel);
}

}  // namespace lumivane
