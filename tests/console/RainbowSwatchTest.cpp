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
        RecordingSurface s(100, 40);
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

TEST(RainbowSwatch, BlendsBetweenStops) {
    RecordingSurface s(61, 13);
    drawRainbowSwatch(s, 0, false);
    // Halfway from red (255, 0, 0) to orange (255, 128, 0).
    EXPECT_EQ(columnColor(s, 5), (RgbColor{255, 64, 0}));
}

}  // namespace
}  // namespace lumivane
