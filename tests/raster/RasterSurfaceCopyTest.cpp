// A block of a surface's pixels copied into another image's rows: clipped
// to the surface, each pixel where the block puts it, nothing else of the
// target touched, on one thread or several, with strokes still waiting.
#include <gtest/gtest.h>

#include <vector>

#include "raster/RasterSurface.h"

namespace lumivane {
namespace {

constexpr std::uint32_t kUntouched = 0x12345678u;

constexpr int kWidth = 1024;
constexpr int kHeight = 1100;

// Large enough that on several threads the strokes wait, and are then drawn
// and copied out in several bands of rows.
RasterSurface drawnSurface(unsigned threads) {
    RasterSurface s(kWidth, kHeight, {10, 20, 30});
    s.setThreads(threads);
    s.setDrawWidth(5);
    s.line({-10, 5}, {1030, 1090}, {255, 0, 0});
    s.filledBox({20, 100}, {40, 900}, {0, 255, 0});
    s.circle({500, 550}, 400, {0, 0, 255});
    return s;
}

TEST(RasterSurfaceCopy, EveryPixelOfTheBlockLandsWhereTheBlockPutsItAndNothingElse) {
    struct Case {
        PixelRect block;
        const char* what;
    };
    const Case cases[] = {
        {{0, 0, kWidth, kHeight}, "the whole image"},
        {{7, 33, 700, 1000}, "inside"},
        {{-5, -8, 30, 40}, "over the top-left corner"},
        {{1000, 1080, 30, 40}, "over the bottom-right corner"},
        {{kWidth, 0, 10, 10}, "right of the image"},
        {{0, kHeight, 10, 10}, "below the image"},
        {{3, 3, 0, 10}, "no width"},
    };
    for (const unsigned threads : {1u, 3u}) {
        const RasterSurface reference = drawnSurface(1);
        const PixelBuffer& expected = reference.pixels();
        for (const Case& c : cases) {
            const RasterSurface s = drawnSurface(threads);
            // A wider target: its rows are further apart than the block's.
            const std::ptrdiff_t stride = c.block.width + 3;
            std::vector<std::uint32_t> target(static_cast<std::size_t>(stride) * (c.block.height + 1), kUntouched);
            s.copyPixelsTo(c.block, target.data(), stride);
            int wrong = 0;
            for (int ty = 0; ty <= c.block.height; ++ty) {
                for (int tx = 0; tx < stride; ++tx) {
                    const int x = c.block.left + tx;
                    const int y = c.block.top + ty;
                    const bool copied = tx < c.block.width && ty < c.block.height && x >= 0 && x < kWidth && y >= 0 &&
                                        y < kHeight;
                    const std::uint32_t want = copied ? expected.pixels()[y * kWidth + x] : kUntouched;
                    wrong += target[static_cast<std::size_t>(ty * stride + tx)] != want;
                }
            }
            EXPECT_EQ(wrong, 0) << c.what << " on " << threads << " threads";
        }
    }
}

}  // namespace
}  // namespace lumivane
