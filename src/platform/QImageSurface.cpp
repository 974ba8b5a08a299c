#include "platform/QImageSurface.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "raster/BoxRaster.h"
#include "platform/ImageMemory.h"
#include "raster/LineRaster.h"
#include "platform/QtColor.h"
#include "raster/RingRaster.h"
#include "platform/SurfaceText.h"
#include "raster/ParallelWork.h"

namespace lumivane {
namespace {

std::uint32_t pixelOf(RgbColor color) { return toQColor(color).rgb(); }

int dotsPerMeter(int dpi) { return static_cast<int>(std::lround(dpi / 0.0254)); }

// Setting the resolution of a shared image would copy its pixels; set it only when it differs.
void setResolution(QImage& image, int dpi) {
    const int dpm = dotsPerMeter(dpi);
    if (image.dotsPerMeterX() != dpm) image.setDotsPerMeterX(dpm);
    if (image.dotsPerMeterY() != dpm) image.setDotsPerMeterY(dpm);
}

// Text is laid out by the painter in fixed point, which overflows a few
// million pixels out; a line starting farther away than this is not drawn.
constexpr std::int64_t kTextReach = std::int64_t{1} << 22;

// A band of rows handed to another thread holds at least this many bytes:
// below it, starting the thread costs more than the band.
constexpr std::int64_t kBandBytes = std::int64_t{1} << 16;

std::int64_t minBandRows(const QImage& image) {
    return std::max<std::int64_t>(1, kBandBytes / std::max<std::int64_t>(image.bytesPerLine(), 1));
}

// A block clipped to both images, in whole pixels; empty when nothing is left.
struct ClippedBlock {
    std::int64_t sx, sy, dx, dy, w, h;
};

ClippedBlock clipBlock(const TileCopy& block, const QImage& from, const QImage& to) {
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
void copyRows(const ClippedBlock& c, const QImage& from, const PixelRows& to, std::int64_t first, std::int64_t end) {
    const auto rowBytes = static_cast<std::size_t>(c.w) * sizeof(std::uint32_t);
    for (std::int64_t y = std::max(first, c.dy); y < std::min(end, c.dy + c.h); ++y) {
        const auto* src = reinterpret_cast<const std::uint32_t*>(from.constScanLine(static_cast<int>(c.sy + y - c.dy))) + c.sx;
        std::memcpy(to.bits + y * to.stride + c.dx, src, rowBytes);
    }
}

}  // namespace

QImageSurface::QImageSurface(std::int32_t width, std::int32_t height, RgbColor backColor, PenStyle penStyle,
                             int logicalDpi)
    : dpi_(logicalDpi > 0 ? logicalDpi : 96), back_(backColor), penStyle_(penStyle) {
    makeImage(width, height);
}

void QImageSurface::makeImage(std::int32_t width, std::int32_t height) {
    image_ = newUnfilledImage(width, height, QImage::Format_RGB32);
    // Fonts take their point-to-pixel scale from the image they are drawn on.
    setResolution(image_, dpi_);
    pendingFill_ = pixelOf(back_);
}

void QImageSurface::settle() const {
    if (!pendingFill_ && strokes_.empty()) return;
    const std::optional<std::uint32_t> fill = std::exchange(pendingFill_, std::nullopt);
    const std::vector<Stroke> strokes = std::exchange(strokes_, {});
    if (image_.isNull()) return;
    // bits() copies the data first when it is shared.
    const PixelRows all{reinterpret_cast<std::uint32_t*>(image_.bits()), image_.bytesPerLine() / 4, image_.width(),
                        image_.height()};
    forEachRowBand(all.height, minBandRows(image_), threads_, [&](std::int64_t first, std::int64_t end) {
        if (fill) {
            for (std::int64_t y = first; y < end; ++y)
                fillPixels(all.bits + y * all.stride, static_cast<std::size_t>(all.width), *fill);
        }
        PixelRows band = all;
        band.firstRow = first;
        band.endRow = end;
        for (const Stroke& draw : strokes) draw(band);
    });
}

void QImageSurface::stroke(Stroke draw) {
    // Waiting pays only where there are bands to share among threads.
    if (threads_ > 1 && image_.height() >= 2 * minBandRows(image_)) {
        strokes_.push_back(std::move(draw));
        return;
    }
    draw(pixelRows());
}

void QImageSurface::resize(std::int32_t width, std::int32_t height) {
    strokes_.clear();
    hasPicture_ = false;
    picture_ = QImage();
    makeImage(width, height);
}

PixelRows QImageSurface::pixelRows() {
    settle();
    if (image_.isNull()) return {};
    // bits() copies the data first when it is shared.
    auto* bits = reinterpret_cast<std::uint32_t*>(image_.bits());
    return {bits, image_.bytesPerLine() / 4, image_.width(), image_.height()};
}

void QImageSurface::copyBlockFrom(const QImageSurface& source, const TileCopy& block) {
    const QImage& from = source.image();
    const ClippedBlock c = clipBlock(block, from, image_);
    if (c.w <= 0 || c.h <= 0 || &source == this) return;
    // A block over the whole image leaves nothing of a pending clear or of
    // waiting strokes to show.
    if (c.w == image_.width() && c.h == image_.height()) {
        pendingFill_.reset();
        strokes_.clear();
    }
    copyRows(c, from, pixelRows(), c.dy, c.dy + c.h);
}

void QImageSurface::copyBlocksFrom(const QImageSurface& source, const std::vector<TileCopy>& blocks) {
    if (&source == this) return;
    const QImage& from = source.image();
    std::vector<ClippedBlock> clipped;
    for (const TileCopy& block : blocks) {
        const ClippedBlock c = clipBlock(block, from, image_);
        if (c.w <= 0 || c.h <= 0) continue;
        if (c.w == image_.width() && c.h == image_.height()) {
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
    forEachRowBand(to.height, minBandRows(image_), threads_, [&](std::int64_t first, std::int64_t end) {
        if (fill) {
            for (std::int64_t y = first; y < end; ++y)
                fillPixels(to.bits + y * to.stride, static_cast<std::size_t>(to.width), *fill);
        }
        for (const ClippedBlock& c : clipped) copyRows(c, from, to, first, end);
    });
}

bool QImageSurface::swapPixels(QImageSurface& other) {
    if (image_.size() != other.image_.size()) return false;
    std::swap(image_, other.image_);
    std::swap(pendingFill_, other.pendingFill_);
    std::swap(strokes_, other.strokes_);
    setResolution(image_, dpi_);
    setResolution(other.image_, other.dpi_);
    return true;
}

void QImageSurface::setBackColor(RgbColor color) {
    back_ = color;
    pendingFill_ = pixelOf(color);
    strokes_.clear();
}

void QImageSurface::clear() {
    strokes_.clear();  // nothing drawn before a clear shows after it
    if (hasPicture_) {
        image_ = picture_;  // shared until the next stroke writes
        pendingFill_.reset();
    } else {
        pendingFill_ = pixelOf(back_);
    }
}

void QImageSurface::keepAsPicture() {
    picture_ = image();
    hasPicture_ = true;
}

void QImageSurface::line(Point from, Point to, RgbColor color) {
    stroke([=, width = penWidth_, pixel = pixelOf(color)](const PixelRows& rows) {
        drawLine(rows, from, to, width, pixel);
    });
    current_ = to;
}

void QImageSurface::lineTo(Point to, RgbColor color) { line(current_, to, color); }

void QImageSurface::box(Point a, Point b, RgbColor color) {
    stroke([=, width = penWidth_, style = penStyle_, pixel = pixelOf(color)](const PixelRows& rows) {
        drawBoxOutline(rows, a, b, width, style, pixel);
    });
}

void QImageSurface::filledBox(Point a, Point b, RgbColor color) {
    stroke([=, width = penWidth_, style = penStyle_, pixel = pixelOf(color)](const PixelRows& rows) {
        drawFilledBox(rows, a, b, width, style, pixel);
    });
}

void QImageSurface::drawOval(Point centre, std::int32_t radius, double rx, double ry, RgbColor color) {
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

void QImageSurface::circle(Point centre, std::int32_t radius, RgbColor color) {
    drawOval(centre, radius, radius, radius, color);
}

void QImageSurface::ellipse(Point centre, std::int32_t radius, RgbColor color, float aspect) {
    // An aspect that is not a number draws a circle; a negative one counts as positive.
    const double a = std::isnan(aspect) ? 1.0 : std::fabs(static_cast<double>(aspect));
    const double r = radius;
    if (a < 1.0)
        drawOval(centre, radius, r, r * a, color);
    else
        drawOval(centre, radius, r / a, r, color);
}

void QImageSurface::arc(Point centre, std::int32_t radius, RgbColor color, float start, float end) {
    if (radius < 0) return;
    stroke([sector = ArcSector(start, end), ring = penRing(centre, radius, radius, penWidth_, penStyle_),
            pixel = pixelOf(color)](const PixelRows& rows) { drawRing(rows, ring, &sector, pixel); });
}

// The Qt font is made only when text is printed, so surfaces that draw no
// text need no font system (and no application object).
void QImageSurface::setFont(const FontSpec& font) { fontSpec_ = font; }

void QImageSurface::print(std::string_view text) {
    const QStringList lines = textLines(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    const QFont font = qFontFor(fontSpec_);
    const QFontMetrics metrics(font, &image_);
    const std::int64_t lineHeight = metrics.height();
    const std::int64_t left = current_.x;
    std::int64_t top = current_.y;
    std::optional<QPainter> painter;  // begun only once a line shows
    for (const QString& line : lines) {
        // Glyphs may overhang their advance a little; a line height covers that.
        const bool mayShow = top < image_.height() + lineHeight && top + 2 * lineHeight > 0 &&
                             left < image_.width() + lineHeight && left > -kTextReach && top > -kTextReach &&
                             left + metrics.horizontalAdvance(line) + lineHeight > 0;
        if (mayShow && !line.isEmpty() && !image_.isNull()) {
            if (!painter) {
                settle();
                painter.emplace(&image_);
                painter->setFont(font);
                painter->setPen(toQColor(fore_));
            }
            painter->drawText(QPoint(static_cast<int>(left), static_cast<int>(top + metrics.ascent())), line);
        }
        top += lineHeight;
    }
    current_ = pointAt(left, top);
}

}  // namespace lumivane
