#include "platform/SurfaceShowing.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <cmath>

namespace lumivane {
namespace {

// Formats whose pixels are the surface's 0xffRRGGBB, byte for byte, once opaque.
bool takesSurfacePixels(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

bool showInPlace(QPainter& painter, const RasterSurface& surface, QPoint at, const QRegion& region) {
    QPaintEngine* engine = painter.isActive() ? painter.paintEngine() : nullptr;
    if (!engine || engine->type() != QPaintEngine::Raster) return false;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return false;
    auto* image = static_cast<QImage*>(device);
    // A shared image would copy itself away from the painter on the first write.
    if (!takesSurfacePixels(image->format()) || !image->isDetached()) return false;
    if (painter.hasClipping() || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return false;
    const QPoint offset(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    // What the painter may touch: the paint's own region, in the image's pixels.
    QRegion shown = region.translated(offset) & QRect(at + offset, QSize(surface.scaleWidth(), surface.scaleHeight())) &
                    image->rect();
    if (const QRegion system = engine->systemClip(); !system.isEmpty()) shown &= system;
    uchar* bits = image->bits();
    const auto stride = static_cast<std::ptrdiff_t>(image->bytesPerLine() / 4);
    for (const QRect& r : shown) {
        auto* to = reinterpret_cast<std::uint32_t*>(bits) + r.y() * stride + r.x();
        const QPoint from = r.topLeft() - at - offset;
        surface.copyPixelsTo(PixelRect{from.x(), from.y(), r.width(), r.height()}, to, stride);
    }
    return true;
}

}  // namespace lumivane
