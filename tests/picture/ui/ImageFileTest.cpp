// Saved PNG files read back by Qt's own decoder: the same pixels as the
// saved bitmap of the same picture, and the file replaces the earlier one whole.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "model/Defaults.h"
#include "picture/ui/ImageFile.h"
#include "support/ui/PictureImage.h"

namespace lumivane {
namespace {

QImage readBack(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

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
        ASSERT_FALSE(saveImageFile(picture, bmp.toStdString(), PictureFormat::Bmp)) << c.name;
        ASSERT_FALSE(saveImageFile(picture, png.toStdString(), PictureFormat::Png)) << c.name;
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
    ASSERT_FALSE(saveImageFile(renderPictureImage(state, {.width = 40, .height = 30}), png.toStdString(), PictureFormat::Png));
    state.design.rainbowMode = 2;
    const QImage second = renderPictureImage(state, {.width = 64, .height = 48});
    ASSERT_FALSE(saveImageFile(second, png.toStdString(), PictureFormat::Png));
    EXPECT_TRUE(readBack(png) == second);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.png"});
}

}  // namespace
}  // namespace lumivane
