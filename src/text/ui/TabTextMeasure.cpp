#include "text/ui/TabTextMeasure.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/SurfaceText.h"

namespace lumivane {
namespace {

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Metrics at the surface's resolution; the image is shared, not copied.
QFontMetrics metricsOn(const QImageSurface& surface, const FontSpec& font) {
    QImage probe = surface.image();
    return QFontMetrics(qFontFor(font), &probe);
}

}  // namespace

double TabTextMeasure::textWidth(std::string_view text) const {
    const QFontMetrics metrics = metricsOn(surface_, font_);
    int widest = 0;
    for (const QString& line : textLines(qText(text))) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// One line height per line, as print() steps down.
double TabTextMeasure::textHeight(std::string_view text) const {
    const QFontMetrics metrics = metricsOn(surface_, font_);
    return static_cast<double>(metrics.height()) * static_cast<double>(textLines(qText(text)).size());
}

}  // namespace lumivane
