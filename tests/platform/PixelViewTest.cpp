// The file writers' view of a QImage's pixels: only the 32-bit RGB images
// the pictures are, whose view the bitmap writer takes.
#include "platform/PixelView.h"

#include <QImage>
#include <gtest/gtest.h>

#include "raster/BmpWriter.h"

namespace lumivane {
namespace {

TEST(PixelView, LeavesOtherImagesToQt) {
    EXPECT_FALSE(pixelViewOf(QImage()).has_value());
    EXPECT_FALSE(pixelViewOf(QImage(4, 4, QImage::Format_ARGB32)).has_value());
    const auto view = pixelViewOf(QImage(4, 4, QImage::Format_RGB32));
    ASSERT_TRUE(view.has_value());
    EXPECT_TRUE(canWriteBmp24(*view));
    EXPECT_FALSE(canWriteBmp24(PixelImageView{}));
}

}  // namespace
}  // namespace lumivane
