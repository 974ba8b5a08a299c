/*
 * Checks the conversion between logical lengths and device pixels by a screen ratio, in both
 * directions, and the resolution that belongs to a ratio. Both directions round to the nearest
 * pixel, but only lengths are held to at least 1; places may be negative.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/DevicePixels.h"

namespace lumivane {
namespace {

TEST(DevicePixels, RoundsEachLengthToTheNearestScreenPixel) {
    struct Case {
        std::int32_t logical;
        double ratio;
        std::int32_t device;
    };
    // A ratio of zero, below zero or NaN leaves the length unchanged, as a ratio of 1 would.
    const Case cases[] = {
        {324, 1.0, 324},  {324, 2.0, 648},  {324, 1.5, 486},  {101, 1.5, 152},  // 151.5 rounds up
        {97, 1.25, 121},  {13, 1.25, 16},   {0, 2.0, 1},      {1, 0.4, 1},       // never below one pixel
        {100, 0.0, 100},  {100, -2.0, 100}, {100, std::numeric_limits<double>::quiet_NaN(), 100},
    };
    for (const Case& c : cases) EXPECT_EQ(devicePixels(c.logical, c.ratio), c.device) << c.logical << " at " << c.ratio;
    EXPECT_EQ(devicePixelSize(324, 164, 1.5), (DeviceSize{486, 246}));
}

TEST(DevicePixels, PlacesAndResolutionFollowTheRatio) {
    EXPECT_EQ(logicalPixels(40, 2.0), 20);
    EXPECT_EQ(logicalPixels(41, 2.0), 21);  // 20.5 rounds away from 0
    EXPECT_EQ(logicalPixels(-41, 2.0), -21);
    EXPECT_EQ(logicalPixels(30, 1.5), 20);
    EXPECT_EQ(logicalPixels(30, 1.0), 30);
    EXPECT_EQ(deviceDpi(1.0), 96);
    EXPECT_EQ(deviceDpi(1.25), 120);
    EXPECT_EQ(deviceDpi(1.5), 144);
    EXPECT_EQ(deviceDpi(2.0), 192);
}

}  // namespace
}  // namespace lumivane
