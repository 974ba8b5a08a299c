#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lumivane {

// The first and last whole numbers of a range of reals, clamped to -1..limit
// so that any bound (even an infinite one) converts safely; empty when
// first > last.
struct WholeRange {
    std::int64_t first = 0;
    std::int64_t last = -1;
    bool empty() const { return first > last; }
};

// Sets `count` pixels (at least one) from `at` on. Four pixels go in one store, the last
// four overlapping the ones before: a plain loop writes one at a time, and
// wide strokes and fills spend most of their time here.
inline void fillPixels(std::uint32_t* at, std::size_t count, std::uint32_t pixel) {
    using Quad = std::uint32_t __attribute__((vector_size(16)));
    if (count < 4) {
        // One to three pixels, as the steep strokes' rows mostly are: three
        // stores cover them all without a loop whose length varies.
        at[0] = pixel;
        at[count / 2] = pixel;
        at[count - 1] = pixel;
        return;
    }
    const Quad quad = {pixel, pixel, pixel, pixel};
    for (std::size_t i = 0; i + 4 < count; i += 4) std::memcpy(at + i, &quad, sizeof quad);
    std::memcpy(at + count - 4, &quad, sizeof quad);
}

// The 32-bit pixels of an image, row by row, as the stroke rasterisers write
// them. Every write is clipped to the image, and positions are taken in 64
// bits, so a stroke may run anywhere in the 32-bit plane and still cost no
// more than the rows and pixels it actually touches.
//
// Writes may be held further to a band of rows (firstRow..endRow - 1), as
// when a band of the image is drawn on its own thread. Each row of a stroke
// is worked out on its own, so a stroke drawn band by band leaves exactly
// the pixels it leaves drawn whole.
struct PixelRows {
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0;  // pixels from the start of one row to the next
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t firstRow = 0;
    std::int64_t endRow = INT64_MAX;
    // The image row that `bits` points at: a band may be drawn into memory
    // that holds its own rows alone.
    std::int64_t bitsRow = 0;

    // The rows that may be written: first() .. end() - 1.
    std::int64_t first() const { return std::max<std::int64_t>(firstRow, 0); }
    std::int64_t end() const { return std::min(endRow, height); }

    // Colours pixels x0..x1 (both included) of row y.
    void span(std::int64_t y, std::int64_t x0, std::int64_t x1, std::uint32_t pixel) const {
        if (y < first() || y >= end()) return;
        x0 = std::max<std::int64_t>(x0, 0);
        x1 = std::min<std::int64_t>(x1, width - 1);
        if (x0 > x1) return;
        fillPixels(bits + (y - bitsRow) * stride + x0, static_cast<std::size_t>(x1 - x0 + 1), pixel);
    }
    void span(std::int64_t y, WholeRange xs, std::uint32_t pixel) const { span(y, xs.first, xs.last, pixel); }
    // Colours the rectangle x0..x1 by y0..y1, corners included.
    void rect(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, std::uint32_t pixel) const;
};

// Edges are computed from whole coordinates; what separates a true edge from
// a rounding slip is far below this tolerance, even far from the origin.
inline double edgeTolerance(double value) { return 1e-7 + 1e-12 * std::min(std::fabs(value), 1e18); }

// floor(v) and ceil(v) held to lo..hi, for any v but NaN. Clamping before
// the conversion keeps it defined for infinite and huge values.
inline std::int64_t clampedFloor(double v, std::int64_t lo, std::int64_t hi) {
    v = std::clamp(v, static_cast<double>(lo) - 1.0, static_cast<double>(hi) + 1.0);
    auto whole = static_cast<std::int64_t>(v);  // truncates toward zero
    if (static_cast<double>(whole) > v) --whole;
    return std::clamp(whole, lo, hi);
}
inline std::int64_t clampedCeil(double v, std::int64_t lo, std::int64_t hi) { return -clampedFloor(-v, -hi, -lo); }

// The whole numbers between lo and hi, within -1..limit. A bound within the
// tolerance of a whole number is taken to lie on it; an open bound then
// leaves that number out, a closed one keeps it.
inline WholeRange wholeRange(double lo, double hi, std::int64_t limit, bool openLo = false, bool openHi = false) {
    if (!(lo <= hi)) return {};  // also NaN
    const std::int64_t first = openLo ? clampedFloor(lo + edgeTolerance(lo), -2, limit) + 1
                                      : clampedCeil(lo - edgeTolerance(lo), -1, limit);
    const std::int64_t last = openHi ? clampedCeil(hi - edgeTolerance(hi), -1, limit + 1) - 1
                                     : clampedFloor(hi + edgeTolerance(hi), -1, limit);
    return {std::min(first, limit), std::max<std::int64_t>(last, -1)};
}

inline WholeRange intersect(WholeRange a, WholeRange b) {
    return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

}  // namespace lumivane
