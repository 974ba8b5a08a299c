// The palette on a scaled screen: the same picture at the screen's own
// pixels, each palette pixel over the screen pixels nearest it.
#include <gtest/gtest.h>

#include <cmath>

#include "color/PalettePicture.h"
#include "raster/RasterSurface.h"

namespace lumivane {
namespace {

std::uint32_t pixelAt(const RasterSurface& s, std::int32_t x, std::int32_t y) {
    return s.pixels().pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(s.scaleWidth()) +
                               static_cast<std::size_t>(x)];
}

// The palette pixel a screen pixel belongs to: v with round(v × r) <= d < round((v + 1) × r).
std::int32_t owner(std::int32_t d, double ratio) {
    std::int32_t v = static_cast<std::int32_t>(d / ratio);
    while (std::lround((v + 1) * ratio) <= d) ++v;
    while (v > 0 && std::lround(v * ratio) > d) --v;
    return v;
}

RasterSurface drawn(double ratio, std::optional<PaletteCell> mark) {
    const PaletteTable table = buildPalette();
    RasterSurface s(static_cast<std::int32_t>(std::lround(kPalettePictureWidth * ratio)),
                    static_cast<std::int32_t>(std::lround(kPalettePictureHeight * ratio)), {1, 2, 3});
    drawPalettePicture(s, table, false, ratio);
    if (mark) markPaletteCell(s, table, *mark, ratio);
    return s;
}

TEST(PalettePictureScale, EveryScreenPixelShowsThePalettePixelItLiesIn) {
    const struct {
        double ratio;
        std::optional<PaletteCell> mark;  // outlines are a whole pixel thick only at whole ratios
    } cases[] = {{2.0, PaletteCell{3, 7}}, {2.0, PaletteCell{11, 21}}, {3.0, PaletteCell{0, 0}},
                 {1.5, std::nullopt}, {1.25, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const RasterSurface plain = drawn(1.0, c.mark);
        const RasterSurface scaled = drawn(c.ratio, c.mark);
        int wrong = 0;
        for (std::int32_t y = 0; y < scaled.scaleHeight(); ++y)
            for (std::int32_t x = 0; x < scaled.scaleWidth(); ++x)
                wrong += pixelAt(scaled, x, y) != pixelAt(plain, owner(x, c.ratio), owner(y, c.ratio));
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
}  // namespace lumivane
