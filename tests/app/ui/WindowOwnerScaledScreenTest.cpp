// On a screen Qt scales (QT_SCALE_FACTOR, a 200 % desktop) the pictures are
// drawn at the screen's own pixels. These hold at any ratio; the test
// command runs them again at 2 and 1.5.
#include <QLabel>
#include <QScreen>
#include <cmath>
#include <gtest/gtest.h>

#include "console/RainbowSwatch.h"
#include "model/DevicePixels.h"
#include "picture/SizeReadout.h"
#include "picture/ui/PictureWindow.h"
#include "support/PixelProbe.h"
#include "support/ui/PictureImage.h"
#include "ui/ProgramFixture.h"

namespace lumivane {
namespace {

QSize screenPixels(QSize logical, double ratio) {
    const DeviceSize d = devicePixelSize(logical.width(), logical.height(), ratio);
    return {d.width, d.height};
}

class ScaledScreenTest : public test::ProgramTest {
protected:
    PictureWindow& picture() { return windows.pictureWindow(); }
    QWidget* display() { return in<QWidget>(picture(), QStringLiteral("picShow")); }
    double ratio() { return display()->devicePixelRatioF(); }
    void showPicture() {
        click(in<QWidget>(console, QStringLiteral("imgButton(4)")));
        ASSERT_TRUE(picture().isVisible());
    }
    // The box of the white pixels: the printed text's ink.
    static QRect inkOf(const QImage& image) { return test::rectOf(test::extentOf(image, {255, 255, 255})); }
};

TEST_F(ScaledScreenTest, ThePictureHasOnePixelForEachScreenPixel) {
    showPicture();
    const QSize pixels = screenPixels(display()->size(), ratio());
    EXPECT_EQ(picture().pictureSize(), pixels);
    EXPECT_EQ(picture().picture().size(), pixels);
    EXPECT_EQ(state.working.pictureScaleWidth, pixels.width());
    EXPECT_EQ(state.working.pictureScaleHeight, pixels.height());
    EXPECT_EQ(in<QLabel>(picture(), QStringLiteral("lblSize"))->text().toStdString(),
              sizeReadout(pixels.width(), pixels.height()));
    // What reaches the screen is the picture itself, not an enlargement.
    const QImage grabbed = display()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(grabbed.size(), pixels);
    // Below the read-out, which the grab shows over the picture.
    const QRect below(0, pixels.height() / 2, pixels.width(), pixels.height() - pixels.height() / 2);
    if (grabbed.size() == pixels) {
        EXPECT_EQ(grabbed.copy(below), picture().picture().convertToFormat(QImage::Format_RGB32).copy(below));
    }
}

TEST_F(ScaledScreenTest, ALabelsTextIsPrintedAtItsPicturePixelPosition) {
    for (RgbColor& c : state.design.colors) c = {0, 0, 0};
    TextItem& item = state.design.textItems[0];
    item = {.text = "HH", .fontName = "Arial", .fontSize = 20, .color = {255, 255, 255},
            .bold = 1, .italic = 0, .underline = 0, .strikethrough = 0, .x = 41, .y = 27};
    showPicture();
    picture().applyTextItems();
    const QWidget* label = in<QWidget>(picture(), QStringLiteral("lblText(0)"));
    const double r = ratio();
    EXPECT_EQ(label->pos(), QPoint(static_cast<int>(std::lround(41 / r)), static_cast<int>(std::lround(27 / r))));

    picture().printTextItems();
    const QRect ink = inkOf(picture().picture().convertToFormat(QImage::Format_RGB32));
    ASSERT_FALSE(ink.isEmpty());
    // The H's stem starts a bearing right of the position, the cap height below it.
    EXPECT_GE(ink.left(), 41);
    EXPECT_LE(ink.left(), 41 + static_cast<int>(4 * r));
    EXPECT_GE(ink.top(), 27);
    // The print lies where the label shows it, to a pixel of the screen.
    const QRect labelOnPicture(QPoint(static_cast<int>(label->x() * r), static_cast<int>(label->y() * r)),
                               screenPixels(label->size(), r));
    EXPECT_TRUE(labelOnPicture.adjusted(-2, -2, 2, 2).contains(ink)) << ink.x() << "," << ink.y() << " "
                                                                        << ink.width() << "x" << ink.height();
    // A 20-point text keeps its size on the screen: twice the pixels at
    // twice the ratio of what an unscaled screen prints.
    AppState unscaled = state;
    const QImage at96 = renderPictureImage(unscaled, {200, 100, false, true}).convertToFormat(QImage::Format_RGB32);
    const QRect ink96 = inkOf(at96);
    EXPECT_NEAR(ink.height(), ink96.height() * r, 2);
    EXPECT_NEAR(ink.width(), ink96.width() * r, 2);
}

TEST_F(ScaledScreenTest, ThePreviewPaletteAndSwatchesAreDrawnAtScreenPixels) {
    const double r = console.devicePixelRatioF();
    const auto inner = [](PictureBox* box) {
        return box->size() - QSize(2 * box->borderWidth(), 2 * box->borderWidth());
    };
    PictureBox* preview = in<PictureBox>(console, QStringLiteral("picPreview"));
    EXPECT_EQ(QSize(preview->surface().scaleWidth(), preview->surface().scaleHeight()), screenPixels(inner(preview), r));
    const QPixmap grabbed = preview->grab();
    EXPECT_EQ(grabbed.size(), screenPixels(preview->size(), r));
    if (r == 2.0) {
        // Drawn at logical pixels and enlarged, every column would equal its neighbour.
        const QImage image = grabbed.toImage();
        int unlike = 0;
        for (int x = 4; x + 1 < image.width() - 4; x += 2)
            unlike += image.pixel(x, image.height() / 2) != image.pixel(x + 1, image.height() / 2);
        EXPECT_GT(unlike, 0);
    }

    windows.pointPickerAt(TargetPatternColor, 0);
    PictureBox* palette = palettePicture();
    EXPECT_EQ(QSize(palette->surface().scaleWidth(), palette->surface().scaleHeight()), screenPixels(inner(palette), r));
    EXPECT_EQ(colorBox(0)->surface().scaleWidth(), screenPixels(inner(colorBox(0)), r).width());

    click(rainbowBox());
    rightClickRainbowBox();
    PictureBox* swatch = in<PictureBox>(rainbow, QStringLiteral("picColor(0)"));
    EXPECT_EQ(QSize(swatch->surface().scaleWidth(), swatch->surface().scaleHeight()),
              screenPixels(QSize(kRainbowSwatchWidth, kRainbowSwatchHeight), r));
}

}  // namespace
}  // namespace lumivane
