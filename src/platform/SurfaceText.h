#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

#include "render/Surface.h"

class QFontMetrics;
class QPainter;

namespace lumivane {

// The Qt font for a font spec. Glyph edges are smoothed in grey, the way
// text in a picture looks today, never in colour fringes that suit only one
// screen's subpixel order; glyphs are not hinted, so that advances and line
// heights follow the face's own metrics scaled to the size on every machine.
// Point sizes are turned into pixels by the device the font is used on.
// Sizes that are not a number give the default 9 points; the rest are held
// to 1..2048 points.
QFont qFontFor(const FontSpec& spec);

// Draws one line of text with its top-left corner at `topLeft`, the baseline
// one ascent lower. The printed texts and the labels that stand for them over
// the picture both draw their lines with it, so they agree pixel for pixel.
void drawTextLine(QPainter& painter, const QFontMetrics& metrics, QPoint topLeft, const QString& line);

// The lines of a text: "\r\n", "\n" and "\r" each end one. A text ending in
// a break has an empty last line; an empty text is one empty line.
QStringList textLines(const QString& text);

}  // namespace lumivane
