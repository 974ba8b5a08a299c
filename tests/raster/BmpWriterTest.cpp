// The bitmap writer read back field by field: every row padding, pictures
// taller than one band of rows and a stride wider than the row.
#include "raster/BmpWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/ImageFiles.h"

namespace lumivane {
namespace {

// Every channel of every pixel different, so a swapped channel, row or
// column shows; a stride wider than the row, whose extra pixels must not show.
struct Picture {
    std::vector<std::uint32_t> pixels;
    int width, height, stride;
    PixelImageView view() const {
        return {reinterpret_cast<const unsigned char*>(pixels.data()), width, height,
                static_cast<std::ptrdiff_t>(stride) * 4, 3780, 5905};
    }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * stride + x]; }
};

Picture patterned(int width, int height) {
    Picture p{{}, width, height, width + 3};
    p.pixels.assign(static_cast<std::size_t>(p.stride) * height, 0xdeadbeefu);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.pixels[static_cast<std::size_t>(y) * p.stride + x] = 0xff000000u | ((x * 7 + y) & 255) << 16 |
                                                                   ((y * 13 + x * 3) & 255) << 8 | ((x ^ y) & 255);
    return p;
}

std::string ourBitmap(const PixelImageView& view) {
    std::string bytes;
    EXPECT_TRUE(writeBmp24(view, [&bytes](const unsigned char* data, std::size_t count) {
        bytes.append(reinterpret_cast<const char*>(data), count);
        return true;
    }));
    return bytes;
}

TEST(BmpWriter, ReadsBackAsThePictureForEveryRowPadding) {
    struct Size { int width, height; };
    // Widths 1 to 8 take every row padding and every count of pixels left
    // after the groups of four; 3840 × 100 spans several bands of rows.
    const Size sizes[] = {{1, 1}, {2, 3}, {3, 2}, {4, 5}, {5, 1}, {6, 4}, {7, 3}, {8, 2}, {333, 171}, {3840, 100}};
    for (const Size s : sizes) {
        const Picture picture = patterned(s.width, s.height);
        const test::ImageFile file = test::readBmp(ourBitmap(picture.view()));
        ASSERT_TRUE(file.ok()) << s.width << "x" << s.height << ": " << file.problem;
        ASSERT_EQ(file.width, s.width);
        ASSERT_EQ(file.height, s.height);
        EXPECT_EQ(file.dotsPerMeterX, 3780);
        EXPECT_EQ(file.dotsPerMeterY, 5905);
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                ASSERT_EQ(file.at(x, y), picture.at(x, y)) << s.width << "x" << s.height << " at " << x << "," << y;
    }
}

}  // namespace
}  // namespace lumivane
