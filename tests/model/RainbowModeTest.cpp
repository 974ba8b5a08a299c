/*
 * Checks that one stored number carries both a check box and a two-part choice. When on, a first
 * part of 1 gives mode 1 or 2 and a first part of 0 gives 3 or 4, the second part adding 1.
 */
#include <gtest/gtest.h>

#include "model/RainbowMode.h"

namespace lumivane {
namespace {

TEST(RainbowMode, EncodesPaletteAndOrderBesideTheCheckBox) {
    struct Case { bool on; RainbowChoice choice; std::int16_t mode; };
    const Case cases[] = {
        {false, {1, 0}, 0}, {false, {0, 1}, 0},
        {true, {1, 0}, 1}, {true, {1, 1}, 2}, {true, {0, 0}, 3}, {true, {0, 1}, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeRainbowMode(c.on, c.choice), c.mode);
        // Both off cases encode as 0 and lose their choice, so only modes that are on can be
        // decoded back.
        if (c.on) {
            EXPECT_EQ(decodeRainbowMode(c.mode), c.choice);
        }
    }
}

TEST(RainbowMode, OffDecodesAsVividNormalAndUnknownValuesDecodeToNothing) {
    EXPECT_EQ(decodeRainbowMode(0), (RainbowChoice{1, 0}));
    EXPECT_FALSE(decodeRainbowMode(5).has_value());
    EXPECT_FALSE(decodeRainbowMode(-1).has_value());
    EXPECT_FALSE(decodeRainbowMode(32767).has_value());
}

}  // namespace
}  // namespace lumivane
