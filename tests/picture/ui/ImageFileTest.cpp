// Saved picture files read back by Qt's own decoders: a bitmap with the
// bytes of Qt's writer, a PNG file with the same pixels as the saved bitmap
// of the same picture, and the file replaces the earlier one whole.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "model/Defaults.h"
#include "picture/ui/ImageFile.h"
#include "support/ui/PictureImage.h"

namespace lumivane {
namespace {

QImage readBack(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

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

TEST(ImageFile, SavedBitmapAndPngReadBackAsThePicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage image = patterned(7, 5);
    const std::string bmp = dir.filePath("p.bmp").toStdString();
    ASSERT_TRUE(saveImageFile(image, bmp, PictureFormat::Bmp));
    QFile file(QString::fromStdString(bmp));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == qtBitmap(image));
    // Other formats still go through Qt's writers.
    const std::string png = dir.filePath("p.png").toStdString();
    ASSERT_TRUE(saveImageFile(image, png, PictureFormat::Png));
    EXPECT_EQ(QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32), image);
}

TEST(PngFile, DecodesToThePixelsOfTheBitmap) {
    struct Case {
        const char* name;
        std::int16_t rainbowMode;
        std::int32_t width, height;
    };
    // The start-up design, a rainbow one (every hue, so a swapped channel
    // shows), and the smallest picture; 1200 × 900 spans several bands of rows.
    const Case cases[] = {{"default", 0, 1200, 900}, {"rainbow", 1, 1200, 900}, {"one pixel", 0, 1, 1}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        AppState state = startupState();
        state.design.rainbowMode = c.rainbowMode;
        const QImage picture = renderPictureImage(state, {.width = c.width, .height = c.height});
        const QString bmp = dir.filePath("p.bmp"), png = dir.filePath("p.png");
        ASSERT_TRUE(saveImageFile(picture, bmp.toStdString(), PictureFormat::Bmp)) << c.name;
        ASSERT_TRUE(saveImageFile(picture, png.toStdString(), PictureFormat::Png)) << c.name;
        const QImage fromBmp = readBack(bmp), fromPng = readBack(png);
        ASSERT_EQ(fromPng.size(), QSize(c.width, c.height)) << c.name;
        EXPECT_TRUE(fromPng == fromBmp) << c.name;
        EXPECT_TRUE(fromPng == picture) << c.name;
        // The resolution the picture states comes along.
        EXPECT_EQ(QImage(png).dotsPerMeterX(), picture.dotsPerMeterX()) << c.name;
    }
}

TEST(PngFile, ReplacesAnEarlierFileWholeAndLeavesNothingBeside) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("p.png");
    AppState state = startupState();
    ASSERT_TRUE(saveImageFile(renderPictureImage(state, {.width = 40, .height = 30}), png.toStdString(), PictureFormat::Png));
    state.design.rainbowMode = 2;
    const QImage second = renderPictureImage(state, {.width = 64, .height = 48});
    ASSERT_TRUE(saveImageFile(second, png.toStdString(), PictureFormat::Png));
    EXPECT_TRUE(readBack(png) == second);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.png"});
}

}  // namespace
}  // namespace lumivane
