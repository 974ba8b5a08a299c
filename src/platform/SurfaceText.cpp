/*
 * Turns a font spec into a QFont, cuts a text into lines at its breaks, and draws one line from
 * its top-left corner. The functions share no state.
 */
#include "platform/SurfaceText.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lumivane {

QFont qFontFor(const FontSpec& spec) {
    QFont font(QString::fromStdString(spec.name));
    // NaN is caught first because std::clamp would let it through; a size of 0 becomes 1 point and
    // 5000 becomes 2048.
    const double size = std::isnan(spec.size) ? 9.0 : std::clamp(spec.size, 1.0, 2048.0);
    font.setPointSizeF(size);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikethrough);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void drawTextLine(QPainter& painter, const QFontMetrics& metrics, QPoint topLeft, const QString& line) {
    painter.drawText(QPoint(topLeft.x(), topLeft.y() + metrics.ascent()), line);
}

QStringList textLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.mid(start, i - start));
        // Steps over the second half of a "\r\n", so "a\r\nb" gives "a" and "b" with no empty line
        // between.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        start = i + 1;
    }
    lines.append(text.mid(start));
    return lines;
}

}  // namespace lumivane
