// The surface's state: back colour, kept picture, size, colours and the
// current point.
#include "platform/QImageSurface.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "support/PixelProbe.h"

namespace lumivane::test {
namespace {

// Puts strokes and state changes on small surfaces and counts the pixels of one colour to see what
// survived. Most expected counts are plain areas: 35 is the whole 7 × 5 image. The order of calls
// carries the meaning, since clear gives back whatever keepAsPicture last stored, or the back
// colour if nothing is kept. Other tests look at pixel sharing with QImage, at empty sizes and at
// the current point.
constexpr RgbColor kBlack{0, 0, 0};
constexpr RgbColor kRed{255, 0, 0};
constexpr RgbColor kGreen{0, 200, 0};
constexpr RgbColor kBlue{0, 0, 255};

TEST(QImageSurface, StartsInItsBackColourAtItsSize) {
    QImageSurface surface(7, 5, kBlue);
    EXPECT_EQ(surface.scaleWidth(), 7);
    EXPECT_EQ(surface.scaleHeight(), 5);
    EXPECT_EQ(surface.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(extentOf(surface.image(), kBlue).count, 35);
}

TEST(QImageSurface, SetBackColorFillsTheWholeImage) {
    QImageSurface surface(7, 5);
    // Gives the fill something to cover; without the red box, a fill that missed pixels could go
    // unnoticed.
    surface.filledBox({1, 1}, {3, 3}, kRed);
    surface.setBackColor(kGreen);
    EXPECT_EQ(surface.backColor(), kGreen);
    EXPECT_EQ(extentOf(surface.image(), kGreen).count, 35);
}

TEST(QImageSurface, ClearWithoutPictureShowsTheBackColour) {
    QImageSurface surface(7, 5, kGreen);
    surface.line({0, 0}, {6, 4}, kRed);
    surface.clear();
    EXPECT_EQ(extentOf(surface.image(), kGreen).count, 35);
}

TEST(QImageSurface, ClearReturnsToTheKeptPictureEvenAfterANewBackColour) {
    QImageSurface surface(7, 5);
    surface.filledBox({1, 1}, {2, 2}, kRed);
    surface.keepAsPicture();
    // copy() makes a deep copy, so the reference cannot change along with the surface's own
    // pixels.
    const QImage kept = surface.image().copy();

    surface.filledBox({4, 1}, {5, 3}, kGreen);
    surface.clear();
    EXPECT_EQ(surface.image(), kept);

    // A new back colour paints over everything, but the picture stays kept.
    surface.setBackColor(kBlue);
    EXPECT_EQ(extentOf(surface.image(), kBlue).count, 35);
    surface.clear();
    EXPECT_EQ(surface.image(), kept);
}

TEST(QImageSurface, CopiesOfTheImageDoNotChangeWithLaterStrokes) {
    QImageSurface surface(7, 5);
    // Both this image and the kept picture are taken before the stroke, and neither may pick up
    // the red line: the first is counted directly, the second through clear.
    const QImage before = surface.image();
    surface.keepAsPicture();
    surface.line({0, 2}, {6, 2}, kRed);
    EXPECT_EQ(extentOf(before, kRed).count, 0);
    EXPECT_EQ(extentOf(surface.image(), kRed).count, 7);
    surface.clear();
    EXPECT_EQ(extentOf(surface.image(), kRed).count, 0);
}

TEST(QImageSurface, TheImageSharesThePixelsButPaintingOnItLeavesTheSurface) {
    QImageSurface surface(7, 5, kGreen);
    QImage image = surface.image();
    // Equal addresses prove that image() hands out the surface's pixels without copying them.
    EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(image.constBits()), surface.pixels().pixels());
    // 96 dots per inch are 96 / 0.0254 = 3779.5 dots per metre, rounded to 3780.
    EXPECT_EQ(image.dotsPerMeterX(), 3780);
    {
        // QImage copies on write, so painting detaches this image from the shared pixels. The
        // inner scope ends the painter before the image is read.
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::red);
    }
    EXPECT_EQ(extentOf(image, kRed).count, 35);
    EXPECT_EQ(extentOf(surface.image(), kGreen).count, 35);
}

TEST(QImageSurface, ResizeKeepsTheBackColourClearsAndDropsThePicture) {
    QImageSurface surface(7, 5, kGreen);
    surface.filledBox({0, 0}, {6, 4}, kRed);
    surface.keepAsPicture();
    surface.resize(4, 9);
    EXPECT_EQ(surface.scaleWidth(), 4);
    EXPECT_EQ(surface.scaleHeight(), 9);
    EXPECT_EQ(extentOf(surface.image(), kGreen).count, 36);
    // Leaves a stroke for clear to remove. Had the red picture outlived the resize, clear would
    // bring red back and the count would fall short of 4 × 9 = 36.
    surface.line({0, 0}, {3, 0}, kRed);
    surface.clear();
    EXPECT_EQ(extentOf(surface.image(), kGreen).count, 36);
}

TEST(QImageSurface, ResizeToNothingLeavesAnEmptySurfaceThatTakesStrokes) {
    QImageSurface surface(7, 5);
    // A negative and a zero size both end as 0, and the calls that follow must cope with having no
    // pixels.
    surface.resize(-3, 0);
    EXPECT_EQ(surface.scaleWidth(), 0);
    EXPECT_EQ(surface.scaleHeight(), 0);
    surface.setDrawWidth(9);
    surface.line({-5, -5}, {5, 5}, kRed);
    surface.filledBox({0, 0}, {3, 3}, kRed);
    surface.circle({0, 0}, 4, kRed);
    surface.print("text");
    surface.clear();
    EXPECT_TRUE(surface.image().isNull());
}

TEST(QImageSurface, ColourComponentsAreHeldToTheByteRange) {
    QImageSurface surface(3, 1);
    // setBackColor paints over this stroke, so the components are checked on the second line, at
    // pixel 2.
    surface.line({0, 0}, {0, 0}, {300, -5, 128});
    // -1 is raised to 0 and 256 lowered to 255, while 7 is in range and stays.
    surface.setBackColor({-1, 256, 7});  // and the back colour alike
    surface.line({2, 0}, {2, 0}, {300, -5, 128});
    EXPECT_EQ(surface.image().pixel(1, 0), qRgb(0, 255, 7));
    EXPECT_EQ(surface.image().pixel(2, 0), qRgb(255, 0, 128));
}

TEST(QImageSurface, LinesMoveTheCurrentPointAndOtherStrokesLeaveIt) {
    QImageSurface surface(20, 20);
    surface.line({1, 1}, {5, 1}, kRed);
    EXPECT_EQ(surface.currentPoint(), (Point{5, 1}));
    surface.box({2, 2}, {8, 8}, kRed);
    surface.filledBox({2, 2}, {8, 8}, kRed);
    surface.circle({10, 10}, 3, kRed);
    surface.ellipse({10, 10}, 3, kRed, 0.5f);
    surface.arc({10, 10}, 3, kRed, 0.0f, 1.0f);
    EXPECT_EQ(surface.currentPoint(), (Point{5, 1}));

    // lineTo starts where the last line ended, or where the point was set.
    surface.setBackColor(kBlack);
    // Runs from (5, 1), where the red line ended, to (5, 6): six pixels with the topmost in row 1.
    // The box, circle, ellipse and arc in between must not have moved that start.
    surface.lineTo({5, 6}, kGreen);
    EXPECT_EQ(extentOf(surface.image(), kGreen).top, 1);
    EXPECT_EQ(extentOf(surface.image(), kGreen).count, 6);
    surface.setCurrentPoint({12, 12});
    // Pixels 12, 13 and 14 make the count of 3, both ends included.
    surface.lineTo({14, 12}, kBlue);
    const Extent blue = extentOf(surface.image(), kBlue);
    EXPECT_EQ(blue.left, 12);
    EXPECT_EQ(blue.count, 3);
    EXPECT_EQ(surface.currentPoint(), (Point{14, 12}));
}

}  // namespace
}  // namespace lumivane::test
