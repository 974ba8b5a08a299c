// A surface written straight into the image a painter paints on: the same
// pixels as drawing its image there, only inside the region asked for, and
// nothing at all where the painter would not copy one pixel to one pixel.
#include "platform/SurfaceShowing.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <functional>

#include "platform/QImageSurface.h"

namespace lumivane {
namespace {

const QColor kGround(90, 60, 30);

// 120 × 300 pixels: tall enough that strokes wait and are drawn band by
// band on the surface's threads.
QImageSurface drawnSurface() {
    QImageSurface s(120, 300, {10, 20, 30});
    s.setThreads(3);
    s.setDrawWidth(7);
    s.line({-10, 5}, {130, 290}, {255, 0, 0});
    s.circle({60, 150}, 50, {0, 0, 255});
    return s;
}

QImage ground(QImage::Format format) {
    QImage image(160, 340, format);
    image.fill(kGround);
    return image;
}

// Sets the painter up as `setUp` says, then shows the surface in place or
// draws its image the plain way, clipped to the region.
QImage shown(QImage::Format format, const std::function<void(QPainter&)>& setUp, const QRegion& region, bool inPlace,
             bool* tookIt = nullptr) {
    const QImageSurface surface = drawnSurface();
    QImage image = ground(format);
    QPainter painter(&image);
    setUp(painter);
    const QPoint at(7, 9);
    if (inPlace) {
        const bool took = showInPlace(painter, surface, at, region);
        if (tookIt) *tookIt = took;
    } else {
        painter.setClipRegion(region);
        painter.drawImage(at, surface.image());
    }
    painter.end();
    return image;
}

TEST(SurfaceShowing, WritesWhatDrawImageDrawsInsideTheRegionAlone) {
    // Two parts, one over the surface's edge and the image's.
    const QRegion region = QRegion(0, 0, 60, 50) + QRegion(40, 200, 200, 200);
    const auto translated = [](QPainter& p) { p.translate(5, -3); };
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32}) {
        bool took = false;
        const QImage inPlace = shown(format, translated, region, true, &took);
        EXPECT_TRUE(took) << format;
        EXPECT_EQ(inPlace, shown(format, translated, region, false)) << format;
    }
}

TEST(SurfaceShowing, LeavesTheImageAloneWhereThePainterWouldNotCopyPixelForPixel) {
    struct Case {
        QImage::Format format;
        std::function<void(QPainter&)> setUp;
        const char* what;
    };
    const Case cases[] = {
        {QImage::Format_RGB888, [](QPainter&) {}, "24-bit pixels"},
        {QImage::Format_RGB32, [](QPainter& p) { p.scale(2, 2); }, "scaled"},
        {QImage::Format_RGB32, [](QPainter& p) { p.translate(0.5, 0); }, "half a pixel over"},
        {QImage::Format_RGB32, [](QPainter& p) { p.setClipRect(0, 0, 10, 10); }, "clipped"},
        {QImage::Format_RGB32, [](QPainter& p) { p.setOpacity(0.5); }, "half opaque"},
        {QImage::Format_RGB32, [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); },
         "multiplied"},
    };
    for (const Case& c : cases) {
        bool took = true;
        const QImage image = shown(c.format, c.setUp, QRegion(0, 0, 160, 340), true, &took);
        EXPECT_FALSE(took) << c.what;
        EXPECT_EQ(image, ground(c.format)) << c.what;
    }
}

}  // namespace
}  // namespace lumivane
