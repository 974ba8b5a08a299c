// The root window's next pixmap filled band by band as its pictures are
// drawn, several bands at once, through memory shared with the X server and
// through the requests alone (the server's MIT-SHM turned off): once shown,
// the root holds exactly each tile's pixels, later tiles over earlier ones
// and black where no tile lies; a canvas never shown changes nothing.
#include "background/ui/RootCanvas.h"

#include <QImage>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "background/ui/XSession.h"

namespace lumivane::test {
namespace {

// A picture whose every pixel differs from its neighbours.
QImage pattern(int width, int height, std::uint32_t seed) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = 0xff000000u | ((static_cast<std::uint32_t>(x) * 2654435761u + static_cast<std::uint32_t>(y) * 40503u +
                                     seed) & 0xffffffu);
    }
    return image;
}

PixelImageView viewOf(const QImage& image, int top, int rows) {
    return {image.constScanLine(top), image.width(), rows, image.bytesPerLine()};
}

// The picture drawn in bands of `bandRows`, from the bottom, on three threads at once.
void drawInBands(RootCanvas& canvas, std::size_t picture, const QImage& image, int bandRows) {
    std::atomic<int> next{0};
    const int bands = (image.height() + bandRows - 1) / bandRows;
    std::vector<std::jthread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&] {
            for (int band = next++; band < bands; band = next++) {
                const int top = (bands - 1 - band) * bandRows;
                canvas.draw(picture, top, viewOf(image, top, std::min(bandRows, image.height() - top)));
            }
        });
    }
}

const XSession::Monitor kRoot{0, 0, 640, 400};

TEST(RootCanvas, TheRootShowsEachTilesPixelsWithAndWithoutSharedMemory) {
    for (const bool shared : {true, false}) {
        const auto session = XSession::oneScreen(640, 400, shared ? QStringList{} : QStringList{"-extension", "MIT-SHM"});
        ASSERT_TRUE(session->failure().empty()) << session->failure();
        const QString display = session->display();
        const QImage first = pattern(640, 400, 1);
        {
            RootCanvas canvas(display.toStdString(), {{0, 0, 640, 400, 0, 0, 0}}, {{640, 400}});
            drawInBands(canvas, 0, first, 37);
            ASSERT_TRUE(canvas.show()) << shared;
            EXPECT_EQ(canvas.sharedWithServer(), shared);
        }
        EXPECT_TRUE(session->shown(kRoot) == first) << shared;
        const auto pixmap = session->rootPixmap("_XROOTPMAP_ID");
        ASSERT_TRUE(pixmap);
        EXPECT_EQ(session->rootPixmap("ESETROOT_PMAP_ID"), pixmap);

        // A smaller mirror drawn first over a whole-root picture shown from
        // its corner (120, 60), and a tile left of the root's bottom right,
        // which stays black: the tiles overlap, so their order counts.
        const QImage whole = pattern(700, 460, 2);
        const QImage mirror = pattern(300, 200, 3);
        {
            RootCanvas canvas(display.toStdString(),
                              {{0, 0, 520, 340, 0, 120, 60}, {100, 50, 300, 200, 1, 0, 0}}, {{700, 460}, {300, 200}});
            drawInBands(canvas, 1, mirror, 64);
            drawInBands(canvas, 0, whole, 50);
            ASSERT_TRUE(canvas.show()) << shared;
        }
        QImage expected(640, 400, QImage::Format_RGB32);
        expected.fill(Qt::black);
        for (int y = 0; y < 340; ++y)
            for (int x = 0; x < 520; ++x) expected.setPixel(x, y, whole.pixel(x + 120, y + 60));
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x) expected.setPixel(100 + x, 50 + y, mirror.pixel(x, y));
        EXPECT_TRUE(session->shown(kRoot) == expected) << shared;
        EXPECT_NE(session->rootPixmap("_XROOTPMAP_ID"), pixmap);
        EXPECT_FALSE(session->pixmapSize(*pixmap)) << "the first canvas's pixmap was not freed";

        // Drawn and finished but never shown, as when a picture's file could not be written.
        const auto shownPixmap = session->rootPixmap("_XROOTPMAP_ID");
        {
            RootCanvas canvas(display.toStdString(), {{0, 0, 640, 400, 0, 0, 0}}, {{640, 400}});
            drawInBands(canvas, 0, first, 100);
            canvas.finishDrawing();
        }
        EXPECT_TRUE(session->shown(kRoot) == expected) << shared;
        EXPECT_EQ(session->rootPixmap("_XROOTPMAP_ID"), shownPixmap);
        EXPECT_TRUE(session->pixmapSize(*shownPixmap));
    }
}

// Bands larger than all the shared slots together, on one thread and on
// several: each slot is used again once the server has read it.
TEST(RootCanvas, BandsLargerThanTheSharedSlotsTakeThemInTurn) {
    const auto session = XSession::oneScreen(1600, 1200);
    ASSERT_TRUE(session->failure().empty()) << session->failure();
    for (const int bandRows : {1200, 500}) {
        const QImage picture = pattern(1600, 1200, static_cast<std::uint32_t>(bandRows));
        {
            RootCanvas canvas(session->display().toStdString(), {{0, 0, 1600, 1200, 0, 0, 0}}, {{1600, 1200}});
            drawInBands(canvas, 0, picture, bandRows);
            ASSERT_TRUE(canvas.show()) << bandRows;
            EXPECT_TRUE(canvas.sharedWithServer());
        }
        EXPECT_TRUE(session->shown({0, 0, 1600, 1200}) == picture) << bandRows;
    }
}

TEST(RootCanvas, NoXServerIsNotHere) {
    RootCanvas canvas(":99999", {{0, 0, 640, 400, 0, 0, 0}}, {{640, 400}});
    const QImage first = pattern(640, 400, 1);
    canvas.draw(0, 0, viewOf(first, 0, 400));
    const WayStatus status = canvas.show();
    ASSERT_FALSE(status);
    EXPECT_EQ(status.failure().kind, WayFailure::NotHere);
    EXPECT_EQ(status.failure().detail, "No X server answers.");
}

}  // namespace
}  // namespace lumivane::test
