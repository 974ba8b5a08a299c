// The thumbnail's size and its downscale: proportions kept, nothing
// enlarged, and each new pixel the weighed mean of the old ones under it.
#include "raster/AreaScale.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumivane {
namespace {

// Pixels of a picture, rows `pad` pixels longer than the picture is wide,
// so a scaler that ignores the stride reads the wrong pixels.
struct Picture {
    int width = 0;
    int height = 0;
    int pad = 3;
    std::vector<std::uint32_t> pixels;
    Picture(int w, int h, std::uint32_t fill) : width(w), height(h), pixels(static_cast<std::size_t>((w + pad) * h), fill) {
        // The padding is bright red: no new pixel may take any of it.
        for (int y = 0; y < h; ++y)
            for (int x = w; x < w + pad; ++x) at(x, y) = 0xffff0000u;
    }
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y * (width + pad) + x)]; }
    PixelImageView view() const {
        return {reinterpret_cast<const unsigned char*>(pixels.data()), width, height,
                static_cast<std::ptrdiff_t>((width + pad) * 4)};
    }
};

std::uint32_t grey(std::uint32_t v) { return 0xff000000u | v << 16 | v << 8 | v; }

std::uint32_t pixelAt(const PixelBuffer& b, int x, int y) { return b.pixels()[y * b.width() + x]; }

TEST(FitInSquare, KeepsTheProportionsAndNeverEnlarges) {
    struct Case { PixelSize picture; std::int32_t side; PixelSize expected; };
    const Case cases[] = {
        {{332, 172}, 256, {256, 133}},  // the start-up picture: 132.6 rounds up
        {{172, 332}, 256, {133, 256}},
        {{332, 172}, 128, {128, 66}},
        {{2184, 2184}, 128, {128, 128}},
        {{2184, 1}, 256, {256, 1}},     // the short side stays at least one pixel
        {{300, 256}, 256, {256, 218}},
        {{332, 172}, 512, {332, 172}},  // fits already: kept as it is
        {{256, 256}, 256, {256, 256}},
        {{0, 172}, 256, {0, 0}},
        {{332, 172}, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        const PixelSize got = fitInSquare(c.picture, c.side);
        EXPECT_EQ(got, c.expected) << c.picture.width << "x" << c.picture.height << " in " << c.side << ": "
                                   << got.width << "x" << got.height;
    }
}

TEST(ScaleDownByArea, EachPixelIsTheWeighedMeanOfThePixelsUnderIt) {
    // Three grey steps into two pixels: each new pixel covers one old pixel
    // whole and half of the middle one.
    Picture steps(3, 1, 0);
    steps.at(0, 0) = grey(0);
    steps.at(1, 0) = grey(90);
    steps.at(2, 0) = grey(180);
    const PixelBuffer two = scaleDownByArea(steps.view(), {2, 1});
    ASSERT_EQ(two.width(), 2);
    EXPECT_EQ(pixelAt(two, 0, 0), grey(30));   // (0·2 + 90) / 3
    EXPECT_EQ(pixelAt(two, 1, 0), grey(150));  // (90 + 180·2) / 3

    // The same down a column, and each channel on its own.
    Picture column(1, 3, 0);
    column.at(0, 0) = 0xff0000ffu;
    column.at(0, 1) = 0xff00ff00u;
    column.at(0, 2) = 0xffff0000u;
    const PixelBuffer down = scaleDownByArea(column.view(), {1, 2});
    EXPECT_EQ(pixelAt(down, 0, 0), 0xff0055aau);  // blue 255·2/3, green 255/3
    EXPECT_EQ(pixelAt(down, 0, 1), 0xffaa5500u);
}

TEST(ScaleDownByArea, ALineFadesInsteadOfVanishingAndAPlainPictureStaysExact) {
    Picture lines(8, 8, grey(0));
    for (int y = 0; y < 8; ++y) lines.at(5, y) = grey(255);  // one white column
    const PixelBuffer small = scaleDownByArea(lines.view(), {2, 2});
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(pixelAt(small, 0, y), grey(0));
        EXPECT_EQ(pixelAt(small, 1, y), grey(64));  // 255 / 4, rounded
    }

    const Picture plain(332, 172, 0xff123456u);
    const PixelBuffer thumb = scaleDownByArea(plain.view(), {256, 133});
    ASSERT_EQ(thumb.height(), 133);
    for (int i = 0; i < 256 * 133; ++i) ASSERT_EQ(thumb.pixels()[i], 0xff123456u) << i;
}

TEST(ScaleDownByArea, SizesOutsideThePictureGiveNothing) {
    const Picture picture(10, 6, grey(7));
    for (const PixelSize size : {PixelSize{11, 6}, PixelSize{10, 7}, PixelSize{0, 3}, PixelSize{4, 0}})
        EXPECT_TRUE(scaleDownByArea(picture.view(), size).isEmpty()) << size.width << "x" << size.height;
    EXPECT_TRUE(scaleDownByArea(PixelImageView{}, {1, 1}).isEmpty());
    // The same size is a plain copy.
    const PixelBuffer same = scaleDownByArea(picture.view(), {10, 6});
    EXPECT_EQ(pixelAt(same, 9, 5), grey(7));
}

TEST(ThumbnailOf, FitsTheSquareFromItsOwnPixelsOnlyWhenLargerAndHasNoPrintSize) {
    Picture stripes(8, 4, grey(0));
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x) stripes.at(x, y) = grey(200);
    PixelImageView picture = stripes.view();
    picture.dotsPerMeterX = picture.dotsPerMeterY = 3780;

    PixelBuffer smaller;
    const PixelImageView fits = thumbnailOf(picture, 8, smaller);
    EXPECT_EQ(fits.pixels, picture.pixels);  // the picture itself, nothing copied
    EXPECT_TRUE(smaller.isEmpty());
    EXPECT_EQ(fits.dotsPerMeterX, 0);
    EXPECT_EQ(fits.dotsPerMeterY, 0);

    const PixelImageView thumb = thumbnailOf(picture, 2, smaller);
    ASSERT_EQ(thumb.pixels, reinterpret_cast<const unsigned char*>(smaller.pixels()));
    EXPECT_EQ(thumb.width, 2);
    EXPECT_EQ(thumb.height, 1);
    EXPECT_EQ(thumb.stride, 8);
    EXPECT_EQ(thumb.row(0)[0], grey(0));
    EXPECT_EQ(thumb.row(0)[1], grey(200));
    EXPECT_EQ(thumb.dotsPerMeterX, 0);

    for (const PixelImageView& empty : {thumbnailOf(picture, 0, smaller), thumbnailOf(PixelImageView{}, 5, smaller)})
        EXPECT_EQ(empty.width * empty.height, 0);
}

}  // namespace
}  // namespace lumivane
