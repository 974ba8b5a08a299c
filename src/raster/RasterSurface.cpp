#include "raster/RasterSurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

}  // namespace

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
    if (!pendingFill_ && strokes_.empty()) return;
    const std::optional<std::uint32_t> fill = std::exchange(pendingFill_, std::nullopt);
    const std::vector<Stroke> strokes = std::exchange(strokes_, {});
    if (buffer_.isEmpty()) return;
    std::uint32_t* bits = buffer_.writable();
    if (!bits) return;
    const PixelRows all{bits, buffer_.width(), buffer_.width(), buffer_.height()};
    // Bands of equal height fill and draw at about the same pace: each tells
    // how far it is, and the furthest shows. The fill counts for half the
    // work when strokes follow it.
    const float fillShare = !fill ? 0.0f : strokes.empty() ? 1.0f : 0.5f;
    const float strokeShare = (1.0f - fillShare) / static_cast<float>(std::max<std::size_t>(strokes.size(), 1));
    forEachRowBand(all.height, minBandRows(), threads_, [&](std::int64_t first, std::int64_t end) {
        if (fill)
            fillRowsWatched(all, first, end, *fill, work_, [this, fillShare](float f) { work_->report(f * fillShare); });
        PixelRows band = all;
        band.firstRow = first;
        band.endRow = end;
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            if (work_ && work_->stopRequested()) return;
            strokes[i](band);
            if (work_) work_->report(fillShare + static_cast<float>(i + 1) * strokeShare);
        }
    });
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
        forEachBandIndex(count, bottomUp, threads, [&](std::size_t band) {
            // Reused by each thread from band to band, so it stays in the cache.
            thread_local BandMemory memory;
            const std::int64_t first = static_cast<std::int64_t>(band) * rows;
            const std::int64_t end = std::min(height, first + rows);
            auto* pixels = static_cast<std::uint32_t*>(memory.bytes(static_cast<std::size_t>(width * (end - first)) * 4));
            // Every band takes its turn: a writer waiting for this one must hear it failed.
            if (!pixels) return take(band, PixelImageView{});
            const PixelRows part{pixels, width, width, height, first, end, first};
            fillRows(part, first, end, *pendingFill_);
            for (const Stroke& draw : strokes_) draw(part);
            take(band, {reinterpret_cast<const unsigned char*>(pixels), static_cast<int>(width),
                        static_cast<int>(end - first), static_cast<std::ptrdiff_t>(width) * 4, dotsPerMeter(dpi_),
                        dotsPerMeter(dpi_)});
        });
    };
    return bands;
}

void RasterSurface::resize(std::int32_t width, std::int32_t height) {
    strokes_.clear();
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
    const PixelBuffer& from = source.pixels();
    std::vector<ClippedBlock> clipped;
    for (const TileCopy& block : blocks) {
        const ClippedBlock c = clipBlock(block, from, buffer_);
        if (c.w <= 0 || c.h <= 0) continue;
        // A block over the whole image leaves nothing of a pending clear or
        // of waiting strokes to show.
        if (c.w == buffer_.width() && c.h == buffer_.height()) {
            pendingFill_.reset();
            strokes_.clear();
        }
        clipped.push_back(c);
    }
    if (clipped.empty()) return;
    // Strokes drawn after a pending clear go before the copies, with it.
    if (!strokes_.empty()) settle();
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

bool RasterSurface::swapPixels(RasterSurface& other) {
    if (buffer_.width() != other.buffer_.width() || buffer_.height() != other.buffer_.height()) return false;
    std::swap(buffer_, other.buffer_);
    std::swap(pendingFill_, other.pendingFill_);
    std::swap(strokes_, other.strokes_);
    return true;
}

void RasterSurface::setBackColor(RgbColor color) {
    back_ = color;
    pendingFill_ = pixelOf(color);
    strokes_.clear();
}

void RasterSurface::clear() {
    strokes_.clear();  // nothing drawn before a clear shows after it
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
    current_ = printer_->print(pixelRows(), dpi_, fontSpec_, fore_, current_, text);
}

}  // namespace lumivane
