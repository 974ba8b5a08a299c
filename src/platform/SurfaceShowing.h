#pragma once
#include <QPoint>
#include <QRegion>

#include "raster/RasterSurface.h"

class QPainter;

namespace lumivane {

// Shows a surface's pixels through a painter by writing them straight into
// the image it paints on, bands of rows shared among the surface's threads:
// for an opaque picture, drawImage() copies the same bytes, on one thread.
// `at` is where the surface's top-left pixel stands and `region` the part to
// show, both in the painter's coordinates. It holds only where the painter
// paints one surface pixel to one image pixel of 32-bit RGB: a raster image,
// no scale, whole-pixel offsets, no clip, full opacity and plain
// source-over. Returns false otherwise, writing nothing: the caller then
// draws the image itself.
bool showInPlace(QPainter& painter, const RasterSurface& surface, QPoint at, const QRegion& region);

}  // namespace lumivane
