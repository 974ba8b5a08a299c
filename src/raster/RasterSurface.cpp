#include "raster/RasterSurface.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

#include "raster/BandMemory.h"
#include "raster/BoxRaster.h"
#include "raster/LineRaster.h"
#include "raster/ParallelWork.h"
#include "raster/RingRaster.h"

namespace lumivane {
namespace {

// A band of rows handed to another thread holds at least this many bytes:
// below it, starting the thread costs more than the band.
constexpr std::int64_t kBandBytes = std::int64_t{1} << 16;

// A block clipped to both images, in whole pixels; empty when nothing is left.
struct ClippedBlock {
    std::int64_t sx, sy, dx, dy, w, h;
};

ClippedBlock clipBlock(const TileCopy& block, const PixelBuffer& from, const PixelBuffer& to) {
    // Only the sizes count: a source whose pixels are still to be drawn is not drawn for this.
    // Shift both ends alike.
    ClippedBlock c{block.sourceX, block.sourceY, block.destX, block.destY, block.width, block.height};
    const auto clipStart = [](std::int64_t& a, std::int64_t& b, std::int64_t& len) {
        const std::int64_t cut = std::max<std::int64_t>({0, -a, -b});
        a += cut;
        b += cut;
        len -= cut;
    };
    clipStart(c.sx, c.dx, c.w);
    clipStart(c.sy, c.dy, c.h);
    c.w = std::min<std::int64_t>({c.w, from.width() - c.sx, to.width() - c.dx});
    c.h = std::min<std::int64_t>({c.h, from.height() - c.sy, to.height() - c.dy});
    return c;
}

// Rows first..end-1 of the destination that the block covers.
void copyRows(const ClippedBlock& c, const PixelBuffer& from, const PixelRows& to, std::int64_t first,
              std::int64_t end) {
    const auto rowBytes = static_cast<std::size_t>(c.w) * sizeof(std::uint32_t);
    for (std::int64_t y = std::max(first, c.dy); y < std::min(end, c.dy + c.h); ++y) {
        const std::uint32_t* src = from.pixels() + (c.sy + y - c.dy) * from.width() + c.sx;
        std::memcpy(to.bits + (y - to.bitsRow) * to.stride + c.dx, src, rowBytes);
    }
}

void fillRows(const PixelRows& rows, std::int64_t first, std::int64_t end, std::uint32_t pixel) {
    if (rows.width <= 0) return;
    for (std::int64_t y = first; y < end; ++y)
        fillPixels(rows.bits + (y - rows.bitsRow) * rows.stride, static_cast<std::size_t>(rows.width), pixel);
}

// Fills rows first..end-1, while work watches a few at a time: a picture's
// first fill touches all of its memory and may take seconds, and work asked
// to stop leaves the rest. Tells `progress` the share of the rows filled.
void fillRowsWatched(const PixelRows& rows, std::int64_t first, std::int64_t end, std::uint32_t pixel,
                     const WorkProgress* work, const std::function<void(float)>& progress) {
    if (!work) return fillRows(rows, first, end, pixel);
    constexpr std::int64_t kRowsAtOnce = 64;
    for (std::int64_t y = first; y < end; y += kRowsAtOnce) {
        if (work->stopRequested()) return;
        fillRows(rows, y, std::min(end, y + kRowsAtOnce), pixel);
        progress(static_cast<float>(std::min(end, y + kRowsAtOnce) - first) / static_cast<float>(end - first));
    }
}

using RowStroke = std::function<void(const PixelRows&)>;

// A band's memory ran out on this thread while its strokes were drawn: the
// band is not what it should be.
thread_local bool bandShortOfMemory = false;

// A band drawn and copied out at once holds about this many bytes: enough
// rows that each stroke's own work per band stays small beside its pixels,
// few enough that the band is still in the cache when it is copied.
constexpr std::int64_t kCachedBandBytes = std::int64_t{1} << 21;

// Source rows of a tile copy are drawn this many bytes at a time at most.
constexpr std::int64_t kTileRowBytes = std::int64_t{1} << 18;

// A source surface seen as its clear and its strokes, with the blocks to
// copy from it: its rows are drawn a few at a time as each band of the
// display needs them, so neither image need stand whole in memory.
struct TileSource {
    std::uint32_t fill = 0;
    std::vector<RowStroke> strokes;
    std::int64_t height = 0;   // the source's rows
    std::int64_t columns = 0;  // the columns the blocks read: 0..columns-1
    std::vector<ClippedBlock> blocks;
};

// Source rows first..end-1, drawn into the memory from row `at` on.
struct SourceSpan {
    std::int64_t first, end, at;
};

// Display rows first..end-1 of the copies: the source rows they read are
// drawn once into memory of this thread's (runs of them that overlap
// joined), then each block copies its share in order.
void copyTileBand(const TileSource& tile, const PixelRows& to, std::int64_t first, std::int64_t end) {
    thread_local std::vector<SourceSpan> spans;
    spans.clear();
    for (const ClippedBlock& c : tile.blocks) {
        const std::int64_t y0 = std::max(first, c.dy), y1 = std::min(end, c.dy + c.h);
        if (y0 < y1) spans.push_back({c.sy + y0 - c.dy, c.sy + y1 - c.dy, 0});
    }
    if (spans.empty()) return;
    std::sort(spans.begin(), spans.end(), [](const SourceSpan& a, const SourceSpan& b) { return a.first < b.first; });
    std::size_t joined = 0;
    for (std::size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].first <= spans[joined].end)
            spans[joined].end = std::max(spans[joined].end, spans[i].end);
        else
            spans[++joined] = spans[i];
    }
    spans.resize(joined + 1);
    std::int64_t rows = 0;
    for (SourceSpan& s : spans) {
        s.at = rows;
        rows += s.end - s.first;
    }
    thread_local BandMemory memory;
    auto* bits = static_cast<std::uint32_t*>(memory.bytes(static_cast<std::size_t>(rows * tile.columns) * 4));
    if (!bits) {
        bandShortOfMemory = true;
        return;
    }
    for (const SourceSpan& s : spans) {
        const PixelRows part{bits + s.at * tile.columns, tile.columns, tile.columns, tile.height,
                             s.first,                     s.end,         s.first};
        fillRows(part, s.first, s.end, tile.fill);
        for (const RowStroke& draw : tile.strokes) draw(part);
    }
    for (const ClippedBlock& c : tile.blocks) {
        const auto rowBytes = static_cast<std::size_t>(c.w) * sizeof(std::uint32_t);
        for (std::int64_t y = std::max(first, c.dy); y < std::min(end, c.dy + c.h); ++y) {
            const std::int64_t row = c.sy + y - c.dy;
            const auto s = std::find_if(spans.begin(), spans.end(), [row](const SourceSpan& x) { return row < x.end; });
            std::memcpy(to.bits + (y - to.bitsRow) * to.stride + c.dx, bits + (s->at + row - s->first) * tile.columns + c.sx,
                        rowBytes);
        }
    }
}

void copyTileRows(const TileSource& tile, const PixelRows& to) {
    // A band handed over whole by a settle may be tall: its source rows are
    // drawn a piece at a time.
    const std::int64_t step = std::max<std::int64_t>(1, kTileRowBytes / std::max<std::int64_t>(tile.columns * 4, 1));
    for (std::int64_t y = to.first(); y < to.end(); y += step) copyTileBand(tile, to, y, std::min(to.end(), y + step));
}

}  // namespace

// The rows of a picture that its texts touch, drawn whole ahead of the
// bands, in runs of rows that hold every text touching them.
struct TextRows {
    std::vector<PixelBuffer> memory;
    std::vector<PixelRows> areas;

    // Takes a band wholly inside one run from it.
    bool fill(const PixelRows& band) const {
        const auto inside = std::find_if(areas.begin(), areas.end(), [&band](const PixelRows& a) {
            return a.first() <= band.first() && band.end() <= a.end();
        });
        if (inside == areas.end()) return false;
        copyInto(band);
        return true;
    }
    // Copies the rows of the runs that the band shares with them.
    void copyInto(const PixelRows& band) const {
        const auto rowBytes = static_cast<std::size_t>(band.width) * sizeof(std::uint32_t);
        for (const PixelRows& a : areas) {
            for (std::int64_t y = std::max(a.first(), band.first()); y < std::min(a.end(), band.end()); ++y)
                std::memcpy(band.bits + (y - band.bitsRow) * band.stride, a.bits + (y - a.bitsRow) * a.stride, rowBytes);
        }
    }
};

std::uint32_t pixelOf(RgbColor color) {
    const auto c = [](std::int32_t v) { return static_cast<std::uint32_t>(std::clamp<std::int32_t>(v, 0, 255)); };
    return 0xff000000u | c(color.red) << 16 | c(color.green) << 8 | c(color.blue);
}

RasterSurface::RasterSurface(std::int32_t width, std::int32_t height, RgbColor backColor, PenStyle penStyle,
                             int logicalDpi, const TextPrinter* printer)
    : buffer_(PixelBuffer::unfilled(width, height)),
      pendingFill_(pixelOf(backColor)),
      dpi_(logicalDpi > 0 ? logicalDpi : 96),
      printer_(printer),
      back_(backColor),
      penStyle_(penStyle) {}

PixelImageView RasterSurface::view() const {
    const PixelBuffer& p = pixels();
    return {reinterpret_cast<const unsigned char*>(p.pixels()),
            p.width(),
            p.height(),
            static_cast<std::ptrdiff_t>(p.width()) * 4,
            dotsPerMeter(dpi_),
            dotsPerMeter(dpi_)};
}

std::int64_t RasterSurface::minBandRows() const {
    return std::max<std::int64_t>(1, kBandBytes / std::max<std::int64_t>(std::int64_t{buffer_.width()} * 4, 1));
}

void RasterSurface::settle() const {
    if (!pendingFill_ && strokes_.empty() && texts_.empty()) return;
    const std::optional<std::uint32_t> fill = shownFill();
    pendingFill_.reset();
    fillHidden_ = false;
    const std::vector<Stroke> strokes = std::exchange(strokes_, {});
    const std::vector<PendingText> texts = std::exchange(texts_, {});
    if (buffer_.isEmpty()) return;
    std::uint32_t* bits = buffer_.writable();
    if (!bits) return;
    drawWaiting({PixelRows{bits, buffer_.width(), buffer_.width(), buffer_.height()}}, fill, strokes, texts, threads_,
                true);
}

bool RasterSurface::drawWaiting(const std::vector<PixelRows>& areas, const std::optional<std::uint32_t>& fill,
                                const std::vector<Stroke>& strokes, const std::vector<PendingText>& texts,
                                unsigned threads, bool watched) const {
    if (areas.empty()) return true;
    WorkProgress* work = watched ? work_ : nullptr;
    // Set by any thread whose band ran out of memory.
    std::atomic<bool> shortOfMemory{false};
    const auto stopped = [work] { return work && work->stopRequested(); };
    // Bands of equal height fill and draw at about the same pace: each tells
    // how far it is, and the furthest shows. The fill counts for half the
    // work when strokes follow it.
    const std::size_t steps = strokes.size() + texts.size();
    const float fillShare = !fill ? 0.0f : steps == 0 ? 1.0f : 0.5f;
    const float stepShare = (1.0f - fillShare) / static_cast<float>(std::max<std::size_t>(steps, 1));
    // Strokes from..to - 1 in every area, band by band on the threads, the
    // clear with the first of them; `before` steps are done already.
    const auto drawStrokes = [&](std::size_t from, std::size_t to, bool withFill, std::size_t before) {
        if (from == to && !withFill) return;
        for (const PixelRows& all : areas) {
            forEachRowBand(all.end() - all.first(), minBandRows(), threads, [&](std::int64_t a, std::int64_t b) {
                PixelRows band = all;
                band.firstRow = all.first() + a;
                band.endRow = all.first() + b;
                if (withFill)
                    fillRowsWatched(band, band.firstRow, band.endRow, *fill, work,
                                    [work, fillShare](float f) { work->report(f * fillShare); });
                bandShortOfMemory = false;
                for (std::size_t i = from; i < to; ++i) {
                    if (stopped()) return;
                    strokes[i](band);
                    if (work) work->report(fillShare + static_cast<float>(before + i - from + 1) * stepShare);
                }
                if (bandShortOfMemory) shortOfMemory = true;
            });
        }
    };
    std::size_t done = 0;
    bool filled = !fill;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        drawStrokes(done, texts[t].after, !filled, done + t);
        filled = true;
        done = texts[t].after;
        if (stopped()) return !shortOfMemory;
        // Into the area that holds its rows; one that touches none still
        // prints (into nothing), as the whole picture prints every text.
        const PendingText& text = texts[t];
        const auto holds = [&text](const PixelRows& r) {
            return r.first() <= std::max<std::int64_t>(text.firstRow, 0) && std::max<std::int64_t>(text.firstRow, 0) < r.end();
        };
        const auto area = std::find_if(areas.begin(), areas.end(), holds);
        text.print(area != areas.end() ? *area : areas.front());
        if (work) work->report(fillShare + static_cast<float>(done + t + 1) * stepShare);
    }
    drawStrokes(done, strokes.size(), !filled, done + texts.size());
    return !shortOfMemory;
}

bool RasterSurface::drawTextRows(TextRows& rows, unsigned threads) const {
    const std::int64_t height = buffer_.height();
    std::vector<std::pair<std::int64_t, std::int64_t>> runs;
    for (const PendingText& t : texts_) {
        const std::int64_t first = std::clamp<std::int64_t>(t.firstRow, 0, height);
        const std::int64_t end = std::clamp<std::int64_t>(t.endRow, 0, height);
        if (first < end) runs.emplace_back(first, end);
    }
    std::sort(runs.begin(), runs.end());
    for (const auto& [first, end] : runs) {
        if (rows.areas.empty() || first > rows.areas.back().endRow) {
            rows.areas.push_back(PixelRows{nullptr, buffer_.width(), buffer_.width(), height, first, end, first});
        } else {
            rows.areas.back().endRow = std::max(rows.areas.back().endRow, end);
        }
    }
    for (PixelRows& a : rows.areas) {
        rows.memory.push_back(PixelBuffer::unfilled(buffer_.width(), static_cast<std::int32_t>(a.endRow - a.firstRow)));
        if (rows.memory.back().isEmpty()) return false;
        a.bits = rows.memory.back().writable();
    }
    return drawWaiting(rows.areas, shownFill(), strokes_, texts_, threads, false);
}

void RasterSurface::stroke(Stroke draw) {
    // Waiting pays only where there are bands to share among threads, or
    // where the picture may be drawn band by band.
    if (strokesWait_ || (threads_ > 1 && buffer_.height() >= 2 * minBandRows())) {
        strokes_.push_back(std::move(draw));
        return;
    }
    draw(pixelRows());
}

PictureBands RasterSurface::bands() const {
    PictureBands bands{buffer_.width(), buffer_.height(), dotsPerMeter(dpi_), dotsPerMeter(dpi_), {}};
    if (buffer_.isEmpty()) return bands;
    if (!pendingFill_) return bandsOf(view());
    bands.forEach = [this](int bandRows, bool bottomUp, unsigned threads, const BandTaker& take) {
        const std::int64_t width = buffer_.width();
        const std::int64_t height = buffer_.height();
        const std::int64_t rows = std::max(bandRows, 1);
        const auto count = static_cast<std::size_t>((height + rows - 1) / rows);
        // The rows the texts touch are drawn first, whole, with the texts
        // printed on this thread; the bands take those rows from them.
        TextRows texts;
        if (!texts_.empty() && !drawTextRows(texts, threads)) {
            return forEachBandIndex(count, bottomUp, threads, [&](std::size_t band) { take(band, PixelImageView{}); });
        }
        forEachBandIndex(count, bottomUp, threads, [&](std::size_t band) {
            // Reused by each thread from band to band, so it stays in the cache.
            thread_local BandMemory memory;
            const std::int64_t first = static_cast<std::int64_t>(band) * rows;
            const std::int64_t end = std::min(height, first + rows);
            auto* pixels = static_cast<std::uint32_t*>(memory.bytes(static_cast<std::size_t>(width * (end - first)) * 4));
            // Every band takes its turn: a writer waiting for this one must hear it failed.
            if (!pixels) return take(band, PixelImageView{});
            const PixelRows part{pixels, width, width, height, first, end, first};
            if (!texts.fill(part)) {
                if (!fillHidden_) fillRows(part, first, end, *pendingFill_);
                bandShortOfMemory = false;
                for (const Stroke& draw : strokes_) draw(part);
                if (bandShortOfMemory) return take(band, PixelImageView{});
                texts.copyInto(part);
            }
            take(band, {reinterpret_cast<const unsigned char*>(pixels), static_cast<int>(width),
                        static_cast<int>(end - first), static_cast<std::ptrdiff_t>(width) * 4, dotsPerMeter(dpi_),
                        dotsPerMeter(dpi_)});
        });
    };
    return bands;
}

void RasterSurface::resize(std::int32_t width, std::int32_t height) {
    dropWaiting();
    hasPicture_ = false;
    picture_ = PixelBuffer();
    if (!buffer_.reshape(width, height)) buffer_ = PixelBuffer::unfilled(width, height);
    pendingFill_ = pixelOf(back_);
}

PixelRows RasterSurface::pixelRows() {
    settle();
    std::uint32_t* bits = buffer_.isEmpty() ? nullptr : buffer_.writable();
    if (!bits) return {};
    return {bits, buffer_.width(), buffer_.width(), buffer_.height()};
}

void RasterSurface::copyBlockFrom(const RasterSurface& source, const TileCopy& block) {
    copyBlocksFrom(source, {block});
}

void RasterSurface::copyBlocksFrom(const RasterSurface& source, const std::vector<TileCopy>& blocks) {
    if (&source == this) return;
    std::vector<ClippedBlock> clipped;
    bool coversAll = false;
    std::int64_t columns = 0;
    for (const TileCopy& block : blocks) {
        const ClippedBlock c = clipBlock(block, source.buffer_, buffer_);
        if (c.w <= 0 || c.h <= 0) continue;
        coversAll = coversAll || (c.w == buffer_.width() && c.h == buffer_.height());
        columns = std::max(columns, c.sx + c.w);
        clipped.push_back(c);
    }
    if (clipped.empty()) return;
    // A block over the whole image leaves nothing of a pending clear or of
    // waiting strokes to show.
    if (coversAll) dropWaiting();
    if (strokesWait_ && source.pendingFill_ && source.texts_.empty()) {
        // Copied when the pixels are drawn, from the source's clear and
        // strokes: a band of this picture draws only the source rows it shows.
        if (coversAll) fillHidden_ = true;
        auto tile = std::make_shared<const TileSource>(TileSource{
            *source.pendingFill_, source.strokes_, source.buffer_.height(), columns, std::move(clipped)});
        strokes_.push_back([tile](const PixelRows& rows) { copyTileRows(*tile, rows); });
        return;
    }
    if (coversAll) pendingFill_.reset();
    const PixelBuffer& from = source.pixels();
    // Strokes drawn after a pending clear go before the copies, with it.
    if (!strokes_.empty() || !texts_.empty()) settle();
    // Each band fills its own rows if a clear is pending, then takes its
    // share of every block in order: the same pixels as one thread's copies.
    const std::optional<std::uint32_t> fill = std::exchange(pendingFill_, std::nullopt);
    const PixelRows to = pixelRows();
    if (!to.bits) return;
    forEachRowBand(to.height, minBandRows(), threads_, [&](std::int64_t first, std::int64_t end) {
        if (fill) fillRowsWatched(to, first, end, *fill, work_, [](float) {});
        for (const ClippedBlock& c : clipped) {
            if (work_ && work_->stopRequested()) return;
            copyRows(c, from, to, first, end);
        }
    });
}

void RasterSurface::copyPixelsTo(const PixelRect& block, std::uint32_t* to, std::ptrdiff_t stride) const {
    if (buffer_.isEmpty() || !to) return;
    const std::int64_t width = buffer_.width();
    const std::int64_t height = buffer_.height();
    const std::int64_t left = std::max(block.left, 0);
    const std::int64_t top = std::max(block.top, 0);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{block.left} + block.width, width);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{block.top} + block.height, height);
    if (left >= right || top >= bottom) return;
    const auto rowBytes = static_cast<std::size_t>(right - left) * sizeof(std::uint32_t);
    // Rows first..end-1 of the image, those of them the block holds.
    const auto copyRows = [&](const std::uint32_t* from, std::int64_t first, std::int64_t end) {
        for (std::int64_t y = std::max(first, top); y < std::min(end, bottom); ++y)
            std::memcpy(to + (y - block.top) * stride + (left - block.left), from + y * width + left, rowBytes);
    };
    if (texts_.empty() && !work_ && (pendingFill_ || !strokes_.empty())) {
        // The waiting clear and strokes are drawn a band at a time, and each
        // band is copied while its rows are still in the cache: the copy
        // then reads no memory of its own.
        const std::optional<std::uint32_t> fill = shownFill();
        pendingFill_.reset();
        fillHidden_ = false;
        const std::vector<Stroke> strokes = std::exchange(strokes_, {});
        std::uint32_t* bits = buffer_.writable();
        if (!bits) return;
        const PixelRows all{bits, width, width, height};
        const std::int64_t bandRows = std::max(minBandRows(), kCachedBandBytes / (width * 4));
        forEachIndex(static_cast<std::size_t>((height + bandRows - 1) / bandRows), threads_, [&](std::size_t i) {
            PixelRows band = all;
            band.firstRow = static_cast<std::int64_t>(i) * bandRows;
            band.endRow = std::min(height, band.firstRow + bandRows);
            if (fill) fillRows(band, band.firstRow, band.endRow, *fill);
            for (const Stroke& draw : strokes) draw(band);
            copyRows(bits, band.firstRow, band.endRow);
        });
        return;
    }
    const std::uint32_t* from = pixels().pixels();
    forEachRowBand(bottom - top, minBandRows(), threads_,
                   [&](std::int64_t first, std::int64_t end) { copyRows(from, top + first, top + end); });
}

bool RasterSurface::swapPixels(RasterSurface& other) {
    if (buffer_.width() != other.buffer_.width() || buffer_.height() != other.buffer_.height()) return false;
    std::swap(buffer_, other.buffer_);
    std::swap(pendingFill_, other.pendingFill_);
    std::swap(strokes_, other.strokes_);
    std::swap(texts_, other.texts_);
    std::swap(fillHidden_, other.fillHidden_);
    return true;
}

void RasterSurface::setBackColor(RgbColor color) {
    back_ = color;
    pendingFill_ = pixelOf(color);
    dropWaiting();
}

void RasterSurface::clear() {
    dropWaiting();  // nothing drawn before a clear shows after it
    if (hasPicture_) {
        buffer_ = picture_;  // shared until the next stroke writes
        pendingFill_.reset();
    } else {
        pendingFill_ = pixelOf(back_);
    }
}

void RasterSurface::keepAsPicture() {
    picture_ = pixels();
    hasPicture_ = true;
}

void RasterSurface::line(Point from, Point to, RgbColor color) {
    stroke([=, width = penWidth_, pixel = pixelOf(color)](const PixelRows& rows) {
        drawLine(rows, from, to, width, pixel);
    });
    current_ = to;
}

void RasterSurface::lineTo(Point to, RgbColor color) { line(current_, to, color); }

void RasterSurface::box(Point a, Point b, RgbColor color) {
    stroke([=, width = penWidth_, style = penStyle_, pixel = pixelOf(color)](const PixelRows& rows) {
        drawBoxOutline(rows, a, b, width, style, pixel);
    });
}

void RasterSurface::filledBox(Point a, Point b, RgbColor color) {
    stroke([=, width = penWidth_, style = penStyle_, pixel = pixelOf(color)](const PixelRows& rows) {
        drawFilledBox(rows, a, b, width, style, pixel);
    });
}

void RasterSurface::drawOval(Point centre, std::int32_t radius, double rx, double ry, RgbColor color) {
    if (radius < 0) return;
    if (radius == 0) {
        stroke([=, width = penWidth_, pixel = pixelOf(color)](const PixelRows& rows) {
            drawLine(rows, centre, centre, width, pixel);
        });
        return;
    }
    stroke([ring = penRing(centre, rx, ry, penWidth_, penStyle_), pixel = pixelOf(color)](const PixelRows& rows) {
        drawRing(rows, ring, nullptr, pixel);
    });
}

void RasterSurface::circle(Point centre, std::int32_t radius, RgbColor color) {
    drawOval(centre, radius, radius, radius, color);
}

void RasterSurface::ellipse(Point centre, std::int32_t radius, RgbColor color, float aspect) {
    // An aspect that is not a number draws a circle; a negative one counts as positive.
    const double a = std::isnan(aspect) ? 1.0 : std::fabs(static_cast<double>(aspect));
    const double r = radius;
    if (a < 1.0)
        drawOval(centre, radius, r, r * a, color);
    else
        drawOval(centre, radius, r / a, r, color);
}

void RasterSurface::arc(Point centre, std::int32_t radius, RgbColor color, float start, float end) {
    if (radius < 0) return;
    stroke([sector = ArcSector(start, end), ring = penRing(centre, radius, radius, penWidth_, penStyle_),
            pixel = pixelOf(color)](const PixelRows& rows) { drawRing(rows, ring, &sector, pixel); });
}

void RasterSurface::print(std::string_view text) {
    if (!printer_) return;
    if (!strokesWait_) {
        current_ = printer_->print(pixelRows(), dpi_, fontSpec_, fore_, current_, text);
        return;
    }
    // Printed when the pixels are drawn, after the strokes before it.
    const TextPlace place = printer_->place(dpi_, fontSpec_, current_, text);
    texts_.push_back({strokes_.size(), place.firstRow, place.endRow,
                      [printer = printer_, dpi = dpi_, font = fontSpec_, fore = fore_, at = current_,
                       text = std::string(text)](const PixelRows& rows) { printer->print(rows, dpi, font, fore, at, text); }});
    current_ = place.next;
}

}  // namespace lumivane
