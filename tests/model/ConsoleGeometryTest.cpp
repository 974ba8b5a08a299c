#include "model/ConsoleGeometry.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// A console framed by a window manager: 4-pixel borders and a 20-pixel title bar.
TEST(ConsoleGeometry, TwipsOfTheWindowSystemsRectanglesAndTheFrameAroundTheClient) {
    const ConsoleGeometry at15 = ConsoleGeometry::fromPixels({300, 200, 423, 260}, {304, 220, 415, 236}, {15, 15});
    EXPECT_EQ(at15.outer, (TwipRect{4500, 3000, 6345, 3900}));
    EXPECT_EQ(at15.inner, (TwipRect{4560, 3300, 6225, 3540}));
    EXPECT_EQ(at15.frameHeight, 24);
    EXPECT_EQ(at15.frame(), (ConsoleGeometry::Frame{4, 20, 8}));

    // Another screen's scale, and one not yet measured (the common 15).
    const ConsoleGeometry at12 = ConsoleGeometry::fromPixels({300, 200, 423, 260}, {304, 220, 415, 236}, {12, 20});
    EXPECT_EQ(at12.outer, (TwipRect{3600, 4000, 5076, 5200}));
    EXPECT_EQ(at12.frame(), (ConsoleGeometry::Frame{4, 20, 8}));
    const ConsoleGeometry unmeasured = ConsoleGeometry::fromPixels({10, 10, 5, 5}, {10, 10, 5, 5}, {0, 0});
    EXPECT_EQ(unmeasured.outer, (TwipRect{150, 150, 75, 75}));
    EXPECT_EQ(unmeasured.frame(), (ConsoleGeometry::Frame{0, 0, 0}));
}

}  // namespace
}  // namespace lumivane
