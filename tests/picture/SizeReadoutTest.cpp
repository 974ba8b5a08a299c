// The picture window's size read-out.
#include <gtest/gtest.h>

#include "picture/SizeReadout.h"

namespace lumivane {
namespace {

TEST(SizeReadout, WritesWidthAndHeightWithTheirSignPlaces) {
    EXPECT_EQ(sizeReadout(320, 240), " W 320, H 240");
    EXPECT_EQ(sizeReadout(0, 7), " W 0, H 7");
    EXPECT_EQ(sizeReadout(-12, 240), " W-12, H 240");
}

}  // namespace
}  // namespace lumivane
