#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

#include "render/Surface.h"

namespace lumivane {

// The Qt font for a font spec. Text is drawn without anti-aliasing, like
// every other stroke, and without hinting, so that advances and line heights
// follow the face's own metrics scaled to the size on every machine.
// Point sizes are turned into pixels by the device the font is used on.
// Sizes that are not a number give the default 9 points; the rest are held
// to 1..2048 points.
QFont qFontFor(const FontSpec& spec);

// The lines of a text: "\r\n", "\n" and "\r" each end one. A text ending in
// a break has an empty last line; an empty text is one empty line.
QStringList textLines(const QString& text);

}  // namespace lumivane
