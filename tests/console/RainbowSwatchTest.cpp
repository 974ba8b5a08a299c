#include <gtest/gtest.h>

#include "console/RainbowSwatch.h"
#include "render/RainbowColor.h"
#include "support/RecordingSurface.h"

namespace lumivane {
namespace {

using test::CallKind;
using test::RecordingSurface;

// The colour of the upright line at column x.
RgbColor columnColor(const RecordingSurface& s, std::int32_t x) {
    for (const auto& call : s.only(CallKind::Line))
        if (call.a.x == x) return call.color;
    ADD_FAILURE() << "no line at column " << x;
    return {};
}

TEST(RainbowSwatch, RunsThroughEveryPaletteColourInOrder) {
    const struct { std::int16_t palette; bool inverted; } cases[] = {
        {0, false}, {0, true}, {1, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.palette << " " << c.inverted);
        RecordingSurface s(61, 13);
        drawRainbowSwatch(s, c.palette, c.inverted);
        const auto lines = s.only(CallKind::Line);
        ASSERT_EQ(lines.size(), 61u);
        for (const auto& l : lines) {
            EXPECT_EQ(l.a.y, 0);
            EXPECT_EQ(l.b.y, 12);
            EXPECT_EQ(l.a.x, l.b.x);
        }
        const auto& palette = c.palette == 0 ? naturalRainbowPalette() : vividRainbowPalette();
        for (int i = 0; i < 7; ++i) {
            const int from = c.inverted ? 6 - i : i;
            EXPECT_EQ(columnColor(s, 10 * i), palette[static_cast<std::size_t>(from)]) << "stop " << i;
        }
    }
}

// On a scaled screen the swatch has more pixels: the same ramp, finer, over
// the whole surface, with the end colours at its first and last columns.
TEST(RainbowSwatch, FillsALargerSurfaceWithTheSameRamp) {
    const struct { std::int32_t width, height; } sizes[] = {{122, 26}, {92, 20}};
    for (const auto& size : sizes) {
        RecordingSurface s(size.width, size.height);
        drawRainbowSwatch(s, 1, true);
        const auto lines = s.only(CallKind::Line);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(size.width));
        EXPECT_EQ(lines.back().b.y, size.height - 1);
        EXPECT_EQ(columnColor(s, 0), vividRainbowPalette()[6]);
        EXPECT_EQ(columnColor(s, size.width - 1), vividRainbowPalette()[0]);
    }
}

TEST(RainbowSwatch, BlendsBetweenStops) {
    RecordingSurface s(61, 13);
    drawRainbowSwatch(s, 0, false);
    // Halfway from red (255, 0, 0) to orange (255, 128, 0).
    EXPECT_EQ(columnColor(s, 5), (RgbColor{255, 64, 0}));
}

}  // namespace
}  // namespace lumivane
