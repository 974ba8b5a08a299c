#include "platform/QtTextPrinter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <optional>

#include "platform/QtColor.h"
#include "platform/SurfaceText.h"
#include "raster/PixelImageView.h"

namespace lumivane {
namespace {

// Text is laid out by the painter in fixed point, which overflows a few
// million pixels out; a line starting farther away than this is not drawn.
constexpr std::int64_t kTextReach = std::int64_t{1} << 22;

// Fonts take their point-to-pixel scale from the image they are drawn on.
void setResolution(QImage& image, int dpi) {
    const int dpm = dotsPerMeter(dpi);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
}

}  // namespace

Point QtTextPrinter::print(const PixelRows& pixels, int dpi, const FontSpec& fontSpec, RgbColor fore, Point at,
                           std::string_view text) const {
    // The pixels themselves, written in place; a surface without any still
    // measures its lines on a stand-in of the same resolution.
    QImage image = pixels.bits ? QImage(reinterpret_cast<uchar*>(pixels.bits), static_cast<int>(pixels.width),
                                        static_cast<int>(pixels.height),
                                        static_cast<qsizetype>(pixels.stride) * 4, QImage::Format_RGB32)
                               : QImage(1, 1, QImage::Format_RGB32);
    setResolution(image, dpi);
    const bool drawable = pixels.bits != nullptr;

    const QStringList lines = textLines(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    const QFont font = qFontFor(fontSpec);
    const QFontMetrics metrics(font, &image);
    const std::int64_t lineHeight = metrics.height();
    const std::int64_t left = at.x;
    std::int64_t top = at.y;
    std::optional<QPainter> painter;  // begun only once a line shows
    for (const QString& line : lines) {
        // Glyphs may overhang their advance a little; a line height covers that.
        const bool mayShow = top < image.height() + lineHeight && top + 2 * lineHeight > 0 &&
                             left < image.width() + lineHeight && left > -kTextReach && top > -kTextReach &&
                             left + metrics.horizontalAdvance(line) + lineHeight > 0;
        if (drawable && mayShow && !line.isEmpty()) {
            if (!painter) {
                painter.emplace(&image);
                painter->setFont(font);
                painter->setPen(toQColor(fore));
            }
            drawTextLine(*painter, metrics, QPoint(static_cast<int>(left), static_cast<int>(top)), line);
        }
        top += lineHeight;
    }
    return pointAt(left, top);
}

const QtTextPrinter& QtTextPrinter::shared() {
    static const QtTextPrinter printer;
    return printer;
}

}  // namespace lumivane
