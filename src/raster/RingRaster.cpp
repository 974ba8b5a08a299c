#include "raster/RingRaster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Both half chords of a row, of the outer ellipse and of the hole (-1 where
// there is none): the operations of halfChord, two lanes at once.
void halfChords(const Ring& ring, bool hole, double dy, double& outer, double& inner) {
#if defined(__SSE2__)
    const double a = std::fabs(dy);
    const __m128d rx = _mm_set_pd(ring.innerX, ring.outerX);
    const __m128d ry = _mm_set_pd(ring.innerY, ring.outerY);
    const __m128d va = _mm_set1_pd(a);
    const __m128d squared = _mm_mul_pd(_mm_sub_pd(ry, va), _mm_add_pd(ry, va));
    const __m128d chords = _mm_div_pd(_mm_mul_pd(rx, _mm_sqrt_pd(squared)), ry);
    outer = (a <= ring.outerY && ring.outerY > 0.0) ? _mm_cvtsd_f64(chords) : -1.0;
    inner = (hole && a <= ring.innerY && ring.innerY > 0.0) ? _mm_cvtsd_f64(_mm_unpackhi_pd(chords, chords)) : -1.0;
#else
    outer = halfChord(ring.outerX, ring.outerY, dy);
    inner = hole ? halfChord(ring.innerX, ring.innerY, dy) : -1.0;
#endif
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

namespace {

bool hasHole(const Ring& ring) { return ring.innerX > 0.0 && ring.innerY > 0.0; }

// The rows the ring may touch within the rows that may be written.
WholeRange ringRows(const PixelRows& rows, const Ring& ring) {
    const double cy = ring.centre.y;
    const WholeRange band = wholeRange(cy - ring.outerY, cy + ring.outerY, rows.height);
    return {std::max(band.first, rows.first()), std::min(band.last, rows.end() - 1)};
}

// Row y of the ring, worked out from the absolute positions of its bounds.
void drawRowAt(const PixelRows& rows, const Ring& ring, bool hole, const ArcSector* sector, std::int64_t y,
               std::uint32_t pixel) {
    const double cx = ring.centre.x;
    const double dy = static_cast<double>(y) - ring.centre.y;
    const double outer = halfChord(ring.outerX, ring.outerY, dy);
    if (outer < 0.0) return;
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
        return;
    }
    double lo[2], hi[2];
    sector->rowOffsets(dy, lo, hi);
    for (int s = 0; s < 2; ++s) {
        const WholeRange allowed = wholeRange(cx + lo[s], cx + hi[s], rows.width);
        for (const WholeRange& run : runs) rows.span(y, intersect(run, allowed), pixel);
    }
}

// ---- Rows as offsets from the centre's column ----
//
// wholeRange(cx + v, …) is cx + (a whole offset made from v alone) for every
// whole cx with |cx| <= kCentreReach, as long as |v| <= kOffsetReach and v is
// a whole number or at least kMargin away from one: there the tolerance
// (at most about 2e-7 at these distances) and the rounding of cx + v (about
// 1e-11) cannot move the bound across a whole number.
constexpr double kOffsetReach = 1 << 15;
constexpr std::int64_t kCentreReach = 1 << 16;
constexpr double kMargin = 1e-6;
// Rings taller than this are drawn row by row: their table would be large.
constexpr double kTableReach = 1 << 14;
// Stands for an unbounded end; still off the image after any shift allowed.
constexpr std::int32_t kUnbounded = 1 << 30;
constexpr std::int64_t kWidthReach = 1 << 28;

enum class Bound { Low, High, OpenLow, OpenHigh };

[[gnu::always_inline]] inline bool offsetOf(double v, Bound kind, std::int32_t& out) {
    if (v == -kInfinity || v == kInfinity) {
        out = v < 0.0 ? -kUnbounded : kUnbounded;
        return true;
    }
    if (!(std::fabs(v) <= kOffsetReach)) return false;
    auto whole = static_cast<std::int32_t>(v);  // truncates toward zero
    if (static_cast<double>(whole) > v) --whole;
    const double fraction = v - whole;
    if (fraction == 0.0) {
        out = kind == Bound::OpenLow ? whole + 1 : kind == Bound::OpenHigh ? whole - 1 : whole;
        return true;
    }
    if (fraction <= kMargin || fraction >= 1.0 - kMargin) return false;
    out = (kind == Bound::High || kind == Bound::OpenHigh) ? whole : whole + 1;
    return true;
}

bool isNearOrInfinite(double v) { return std::fabs(v) <= kOffsetReach || std::isinf(v); }

struct Offsets {
    std::int32_t first = 0;
    std::int32_t last = -1;
    bool empty() const { return first > last; }
};

// The offsets wholeRange(cx + lo, cx + hi, …) keeps at every centre allowed;
// false when that cannot be told from lo and hi alone.
[[gnu::always_inline]] inline bool offsetRange(double lo, double hi, bool openLo, bool openHi, Offsets& out) {
    if (!(lo <= hi)) {
        // Bounds in the wrong order meet after rounding only when they are this close.
        if (lo > hi && !(isNearOrInfinite(lo) && isNearOrInfinite(hi) && lo - hi > kMargin)) return false;
        out = {};
        return true;
    }
    return offsetOf(lo, openLo ? Bound::OpenLow : Bound::Low, out.first) &&
           offsetOf(hi, openHi ? Bound::OpenHigh : Bound::High, out.last);
}

// One row of a ring as runs of offsets, sorted, apart and not touching.
struct ShiftedRow {
    std::uint32_t generation = 0;  // the table's generation it was worked out in
    bool absolute = false;         // not to be shifted: worked out at each centre
    std::uint8_t count = 0;
    Offsets runs[4];
};

// The whole part of a half chord (0 or more), when every bound made of it
// is sure: then cx - chord starts a closed run at -whole and ends an open
// one at -whole - 1, and cx + chord ends a closed run at whole and starts
// an open one at whole + 1, whatever the centre.
bool chordOffset(double chord, std::int32_t& whole) {
    if (!(chord <= kOffsetReach)) return false;
    whole = static_cast<std::int32_t>(chord);
    const double fraction = chord - whole;
    return fraction == 0.0 || (fraction > kMargin && fraction < 1.0 - kMargin);
}

// The row's runs before any sector: one across, or two beside the hole.
bool ringRuns(double outer, double inner, Offsets runs[2]) {
    std::int32_t out = 0;
    if (!chordOffset(outer, out)) return false;
    if (inner < 0.0) {
        runs[0] = {-out, out};
        return true;
    }
    std::int32_t in = 0;
    if (inner > outer) {
        // The hole's bounds pass the ring's: the general rule sorts out whether they still meet.
        return offsetRange(-outer, -inner, false, true, runs[0]) && offsetRange(inner, outer, true, false, runs[1]);
    }
    if (!chordOffset(inner, in)) return false;
    runs[0] = {-out, -in - 1};
    runs[1] = {in + 1, out};
    return true;
}

bool shiftedRow(const Ring& ring, bool hole, const ArcSector* sector, double dy, ShiftedRow& row) {
    row.count = 0;
    double outer, inner;
    halfChords(ring, hole, dy, outer, inner);
    if (outer < 0.0) return true;
    Offsets runs[2];
    if (!ringRuns(outer, inner, runs)) return false;
    if (!sector) {
        // Sorted and apart already.
        int count = 0;
        for (const Offsets& run : runs) {
            if (run.empty()) continue;
            row.runs[count].first = run.first;
            row.runs[count].last = run.last;
            ++count;
        }
        row.count = static_cast<std::uint8_t>(count);
        return true;
    }
    Offsets allowed[2];
    double lo[2], hi[2];
    sector->rowOffsets(dy, lo, hi);
    for (int s = 0; s < 2; ++s)
        if (!offsetRange(lo[s], hi[s], false, false, allowed[s])) return false;
    // The union of every run's part in every allowed interval: pixels met
    // twice are drawn once. Parts go by field: a whole part read back just
    // after its two halves were written would wait for every pending pixel
    // store to land first.
    std::int32_t firsts[4], lasts[4];
    int n = 0;
    for (const Offsets& run : runs) {
        for (const Offsets& a : allowed) {
            const std::int32_t first = std::max(run.first, a.first);
            const std::int32_t last = std::min(run.last, a.last);
            if (first > last) continue;
            // Kept in order of first offset (at most four: an insertion).
            int at = n++;
            for (; at > 0 && firsts[at - 1] > first; --at) {
                firsts[at] = firsts[at - 1];
                lasts[at] = lasts[at - 1];
            }
            firsts[at] = first;
            lasts[at] = last;
        }
    }
    int count = 0;
    for (int i = 0; i < n; ++i) {
        if (count > 0 && firsts[i] <= row.runs[count - 1].last + 1) {
            row.runs[count - 1].last = std::max(row.runs[count - 1].last, lasts[i]);
        } else {
            row.runs[count].first = firsts[i];
            row.runs[count].last = lasts[i];
            ++count;
        }
    }
    row.count = static_cast<std::uint8_t>(count);
    return true;
}

// The rows of the last ring shape a thread drew, filled in as they are
// needed; one table a thread, so bands drawn at once share nothing.
class ShiftedRows {
public:
    // Gets ready for the ring's shape, forgetting the rows of any other.
    void prepare(const Ring& ring, const ArcSector* sector, std::int64_t reach) {
        const Shape shape{std::bit_cast<std::uint64_t>(ring.outerX), std::bit_cast<std::uint64_t>(ring.outerY),
                          std::bit_cast<std::uint64_t>(ring.innerX), std::bit_cast<std::uint64_t>(ring.innerY),
                          sector != nullptr, sector ? *sector : ArcSector(0.0, 0.0)};
        if (generation_ != 0 && shape == shape_) return;
        shape_ = shape;
        reach_ = reach;
        const auto size = static_cast<std::size_t>(2 * reach + 1);
        if (rows_.size() < size) rows_.resize(size);
        // A new generation makes every row unknown without touching them.
        if (++generation_ == 0) {
            for (ShiftedRow& row : rows_) row.generation = 0;
            generation_ = 1;
        }
    }

    // Rows firstDy..lastDy below the centre (within the reach), each worked
    // out unless it is known already; the first of them.
    const ShiftedRow* rows(const Ring& ring, bool hole, const ArcSector* sector, std::int64_t firstDy,
                           std::int64_t lastDy) {
        ShiftedRow* first = rows_.data() + (firstDy + reach_);
        for (std::int64_t dy = firstDy; dy <= lastDy; ++dy) {
            ShiftedRow& entry = first[dy - firstDy];
            if (entry.generation == generation_) continue;
            // Without a sector, rows the same distance above and below the
            // centre are alike.
            const ShiftedRow& mirror = rows_[static_cast<std::size_t>(reach_ - dy)];
            if (!sector && mirror.generation == generation_) {
                entry = mirror;
                continue;
            }
            entry.generation = generation_;
            entry.absolute = !shiftedRow(ring, hole, sector, static_cast<double>(dy), entry);
        }
        return first;
    }

private:
    struct Shape {
        std::uint64_t outerX, outerY, innerX, innerY;
        bool hasSector;
        ArcSector sector;
        bool operator==(const Shape&) const = default;
    };
    Shape shape_{0, 0, 0, 0, false, ArcSector(0.0, 0.0)};
    std::uint32_t generation_ = 0;
    std::int64_t reach_ = 0;
    std::vector<ShiftedRow> rows_;
};

}  // namespace

void drawRingRowByRow(const PixelRows& rows, const Ring& ring, const ArcSector* sector, std::uint32_t pixel) {
    if (sector && sector->takesNone()) return;
    if (!(ring.outerX >= 0.0) || !(ring.outerY >= 0.0)) return;
    const bool hole = hasHole(ring);
    const WholeRange band = ringRows(rows, ring);
    for (std::int64_t y = band.first; y <= band.last; ++y) drawRowAt(rows, ring, hole, sector, y, pixel);
}

void drawRing(const PixelRows& rows, const Ring& ring, const ArcSector* sector, std::uint32_t pixel) {
    if (sector && sector->takesNone()) return;
    if (!(ring.outerX >= 0.0) || !(ring.outerY >= 0.0)) return;
    const std::int64_t cx = ring.centre.x;
    if (std::abs(cx) > kCentreReach || rows.width > kWidthReach || !(ring.outerY <= kTableReach)) {
        drawRingRowByRow(rows, ring, sector, pixel);
        return;
    }
    const bool hole = hasHole(ring);
    const WholeRange band = ringRows(rows, ring);
    if (band.empty()) return;
    thread_local ShiftedRows table;
    // Rows farther from the centre than the outer radius hold nothing.
    const auto reach = static_cast<std::int64_t>(ring.outerY);
    const std::int64_t cy = ring.centre.y;
    const std::int64_t firstDy = std::max(band.first - cy, -reach);
    const std::int64_t lastDy = std::min(band.last - cy, reach);
    if (firstDy > lastDy) return;
    // Every row is worked out before any is drawn, so the pixel stores,
    // which mostly miss the cache, hold up no arithmetic.
    table.prepare(ring, sector, reach);
    const ShiftedRow* shifted = table.rows(ring, hole, sector, firstDy, lastDy);
    const std::int64_t count = lastDy - firstDy + 1;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t y = cy + firstDy + i;
        const ShiftedRow& row = shifted[i];
        if (row.absolute) {
            drawRowAt(rows, ring, hole, sector, y, pixel);
            continue;
        }
        for (int r = 0; r < row.count; ++r) rows.span(y, cx + row.runs[r].first, cx + row.runs[r].last, pixel);
    }
}

}  // namespace lumivane
