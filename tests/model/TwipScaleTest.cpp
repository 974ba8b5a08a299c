#include "model/TwipScale.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(TwipScale, WholeTwipsFromTheLogicalDpi) {
    const struct { double dpi; int twips; } cases[] = {
        {96, 15}, {120, 12}, {144, 10}, {72, 20}, {110, 13},
        {1440.0 / 12.5, 12}, {1440.0 / 13.5, 14},  // halves go to the even neighbour
        {0, 15}, {-96, 15}, {1e9, 15},             // nonsense falls back to 15
    };
    for (const auto& c : cases) EXPECT_EQ(twipsPerPixelFromDpi(c.dpi), c.twips) << c.dpi;
}

TEST(TwipScale, NearestPixelOnEachAxisWithOneFallback) {
    const TwipScale common;
    EXPECT_EQ(common.toPixelsX(1635), 109);
    EXPECT_EQ(common.toPixelsX(-45), -3);
    EXPECT_EQ(common.toPixels(TwipRect{45, 30, 975, 255}), (PixelRect{3, 2, 65, 17}));
    // Each axis keeps its own scale; 0 or less (not yet measured) is 15.
    const TwipScale mixed{12, 0};
    EXPECT_EQ(mixed.toPixelsX(30), 2);   // 2.5 goes to the even neighbour
    EXPECT_EQ(mixed.toPixelsY(30), 2);
    EXPECT_EQ((TwipScale{-3, 10}.toPixels(TwipRect{150, 150, 150, 150})), (PixelRect{10, 15, 10, 15}));
}

}  // namespace
}  // namespace lumivane
