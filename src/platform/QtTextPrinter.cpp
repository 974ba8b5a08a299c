#include "platform/QtTextPrinter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/QtColor.h"
#include "platform/SurfaceText.h"
#include "raster/PixelImageView.h"

namespace lumivane {
namespace {

// Text is laid out by the painter in fixed point, which overflows a few
// million pixels out; a line starting farther away than this is not drawn.
constexpr std::int64_t kTextReach = std::int64_t{1} << 22;

// Rows past the line heights that smoothed edges may still touch.
constexpr std::int64_t kInkMargin = 2;

// Fonts take their point-to-pixel scale from the image they are drawn on.
void setResolution(QImage& image, int dpi) {
    const int dpm = dotsPerMeter(dpi);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
}

QStringList linesOf(std::string_view text) {
    return textLines(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace

Point QtTextPrinter::print(const PixelRows& pixels, int dpi, const FontSpec& fontSpec, RgbColor fore, Point at,
                           std::string_view text) const {
    // The painter works in the whole picture's coordinates on an image of
    // rows 0..end - 1, of which only the rows to write are in memory, and its
    // clip keeps it to them: Qt places a large glyph's outline in the image's
    // fixed point, rounding halves away from zero, so an image starting at
    // the rows' top would round the outline's points above it otherwise than
    // the whole picture does, and shade its first row a little differently.
    // Whether a line is drawn at all is decided on the whole picture's rows
    // too: the rows show exactly what the whole print leaves in them.
    const std::int64_t first = pixels.first();
    const std::int64_t end = pixels.end();
    const bool drawable = pixels.bits != nullptr && end > first && pixels.width > 0;
    const auto rowBytes = static_cast<std::uintptr_t>(pixels.stride) * 4;
    // Row 0 of the picture, wherever it would lie: never touched outside the clip.
    const std::uintptr_t origin = drawable ? reinterpret_cast<std::uintptr_t>(pixels.bits) -
                                                 static_cast<std::uintptr_t>(pixels.bitsRow) * rowBytes
                                           : 0;
    // A surface without pixels still measures its lines on a stand-in of the same resolution.
    QImage image = drawable ? QImage(reinterpret_cast<uchar*>(origin), static_cast<int>(pixels.width),
                                     static_cast<int>(end), static_cast<qsizetype>(rowBytes), QImage::Format_RGB32)
                            : QImage(1, 1, QImage::Format_RGB32);
    setResolution(image, dpi);

    const QStringList lines = linesOf(text);
    const QFont font = qFontFor(fontSpec);
    const QFontMetrics metrics(font, &image);
    const std::int64_t lineHeight = metrics.height();
    const std::int64_t left = at.x;
    std::int64_t top = at.y;
    std::optional<QPainter> painter;  // begun only once a line shows
    for (const QString& line : lines) {
        // Glyphs may overhang their advance a little; a line height covers that.
        const bool mayShow = drawable && !line.isEmpty() && top < pixels.height + lineHeight &&
                             top + 2 * lineHeight > 0 && left < pixels.width + lineHeight && left > -kTextReach &&
                             top > -kTextReach && left + metrics.horizontalAdvance(line) + lineHeight > 0;
        if (mayShow) {
            if (!painter) {
                painter.emplace(&image);
                if (first > 0) painter->setClipRect(QRect(0, static_cast<int>(first), image.width(), static_cast<int>(end - first)));
                painter->setFont(font);
                painter->setPen(toQColor(fore));
            }
            drawTextLine(*painter, metrics, QPoint(static_cast<int>(left), static_cast<int>(top)), line);
        }
        top += lineHeight;
    }
    return pointAt(left, top);
}

TextPlace QtTextPrinter::place(int dpi, const FontSpec& fontSpec, Point at, std::string_view text) const {
    QImage standIn(1, 1, QImage::Format_RGB32);
    setResolution(standIn, dpi);
    const QStringList lines = linesOf(text);
    const QFontMetrics metrics(qFontFor(fontSpec), &standIn);
    const std::int64_t lineHeight = metrics.height();
    // Each line's rows about its top: print() draws a line whose top lies
    // within a line height of the picture, counting on no glyph reaching
    // farther; one more line height either side leaves room for those that
    // do (accents, marks stacked over a letter). Only the font's metrics are
    // asked for: laying the glyphs out here would change how Qt draws some
    // of them later on this thread.
    const std::int64_t above = 2 * lineHeight + kInkMargin;
    const std::int64_t below = 3 * lineHeight + kInkMargin;
    const std::int64_t lastTop = at.y + static_cast<std::int64_t>(lines.size() - 1) * lineHeight;
    TextPlace place;
    place.next = pointAt(at.x, lastTop + lineHeight);
    place.firstRow = at.y - above;
    place.endRow = lastTop + below;
    return place;
}

const QtTextPrinter& QtTextPrinter::shared() {
    static const QtTextPrinter printer;
    return printer;
}

}  // namespace lumivane
