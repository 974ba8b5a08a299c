// The bitmap writer against Qt's own: the same bytes for every row padding,
// for pictures taller than one band of rows, and through saveImageFile.
#include "raster/BmpWriter.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "picture/ui/ImageFile.h"
#include "platform/PixelView.h"

namespace lumivane {
namespace {

// Every channel of every pixel different, so a swapped channel, row or column shows.
QImage patterned(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 7 + y) & 255, (y * 13 + x * 3) & 255, (x ^ y) & 255));
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(5905);
    return image;
}

QByteArray qtBitmap(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"));
    return bytes;
}

QByteArray ourBitmap(const QImage& image) {
    QByteArray bytes;
    const auto view = pixelViewOf(image);
    EXPECT_TRUE(view.has_value());
    if (!view) return bytes;
    EXPECT_TRUE(writeBmp24(*view, [&bytes](const unsigned char* data, std::size_t count) {
        bytes.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        return true;
    }));
    return bytes;
}

TEST(BmpWriter, WritesTheBytesOfQtsWriter) {
    struct Size { int width, height; };
    // Widths 1 to 8 take every row padding and every count of pixels left
    // after the groups of four; 3840 × 100 spans several bands of rows.
    const Size sizes[] = {{1, 1}, {2, 3}, {3, 2}, {4, 5}, {5, 1}, {6, 4}, {7, 3}, {8, 2}, {333, 171}, {3840, 100}};
    for (const Size s : sizes) {
        const QImage image = patterned(s.width, s.height);
        const QByteArray ours = ourBitmap(image);
        const QByteArray qts = qtBitmap(image);
        ASSERT_EQ(ours.size(), qts.size()) << s.width << "x" << s.height;
        EXPECT_TRUE(ours == qts) << s.width << "x" << s.height;
    }
}

TEST(BmpWriter, LeavesOtherImagesToQt) {
    EXPECT_FALSE(pixelViewOf(QImage()).has_value());
    EXPECT_FALSE(pixelViewOf(QImage(4, 4, QImage::Format_ARGB32)).has_value());
    const auto view = pixelViewOf(QImage(4, 4, QImage::Format_RGB32));
    ASSERT_TRUE(view.has_value());
    EXPECT_TRUE(canWriteBmp24(*view));
    EXPECT_FALSE(canWriteBmp24(PixelImageView{}));
}

TEST(BmpWriter, SavedBitmapAndPngReadBackAsThePicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage image = patterned(7, 5);
    const std::string bmp = dir.filePath("p.bmp").toStdString();
    ASSERT_FALSE(saveImageFile(image, bmp, PictureFormat::Bmp));
    QFile file(QString::fromStdString(bmp));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == qtBitmap(image));
    // Other formats still go through Qt's writers.
    const std::string png = dir.filePath("p.png").toStdString();
    ASSERT_FALSE(saveImageFile(image, png, PictureFormat::Png));
    EXPECT_EQ(QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32), image);
}

}  // namespace
}  // namespace lumivane
