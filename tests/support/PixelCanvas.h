#pragma once
// A small image of plain pixels for the stroke rasterisers' tests, drawn
// whole, band by band, or with every band on its own thread at once.
#include <climits>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "raster/PixelRows.h"

namespace lumivane::test {

struct PixelCanvas {
    PixelCanvas(std::int64_t w, std::int64_t h)
        : width(w), height(h), pixels(static_cast<std::size_t>(w * h), 0) {}

    PixelRows rows(std::int64_t firstRow = 0, std::int64_t endRow = INT64_MAX) {
        return {pixels.data(), width, width, height, firstRow, endRow};
    }

    std::int64_t width;
    std::int64_t height;
    std::vector<std::uint32_t> pixels;
};

using RowsDrawing = std::function<void(const PixelRows&)>;

// Calls draw once for each band of bandRows rows, top to bottom.
inline void drawInBands(PixelCanvas& canvas, std::int64_t bandRows, const RowsDrawing& draw) {
    for (std::int64_t first = 0; first < canvas.height; first += bandRows) draw(canvas.rows(first, first + bandRows));
}

// Calls draw for every band of bandRows rows at once, each on a thread of its own.
inline void drawBandsOnThreads(PixelCanvas& canvas, std::int64_t bandRows, const RowsDrawing& draw) {
    std::vector<std::jthread> threads;
    for (std::int64_t first = 0; first < canvas.height; first += bandRows)
        threads.emplace_back([&canvas, &draw, first, bandRows] { draw(canvas.rows(first, first + bandRows)); });
}

}  // namespace lumivane::test
