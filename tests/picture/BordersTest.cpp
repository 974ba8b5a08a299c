#include <gtest/gtest.h>

#include <vector>

#include "picture/Borders.h"
#include "support/RecordingSurface.h"

namespace lumivane {
namespace {

using test::CallKind;
using test::lineCall;
using test::RecordingSurface;

TEST(Borders, TopBorderIsThreeLinesRunningRightToLeft) {
    RecordingSurface surface(40, 30);
    Design design;
    design.borders[BorderTop] = {3, {9, 8, 7}};
    drawBorders(surface, design);
    EXPECT_EQ(surface.only(CallKind::Line),
              (std::vector<test::Call>{lineCall({39, 0}, {0, 0}, {9, 8, 7}), lineCall({38, 1}, {1, 1}, {9, 8, 7}),
                                       lineCall({37, 2}, {2, 2}, {9, 8, 7})}));
    EXPECT_EQ(surface.calls.front(), test::drawWidthCall(1));
}

TEST(Borders, EachSideRunsItsOwnWayInTheOrderTopLeftBottomRight) {
    RecordingSurface surface(40, 30);
    Design design;
    const RgbColor top{1, 0, 0}, left{2, 0, 0}, bottom{3, 0, 0}, right{4, 0, 0};
    design.borders = {BorderSide{1, top}, BorderSide{1, left}, BorderSide{2, bottom}, BorderSide{1, right}};
    drawBorders(surface, design);
    EXPECT_EQ(surface.only(CallKind::Line),
              (std::vector<test::Call>{lineCall({39, 0}, {0, 0}, top), lineCall({0, 0}, {0, 29}, left),
                                       lineCall({0, 29}, {39, 29}, bottom), lineCall({1, 28}, {38, 28}, bottom),
                                       lineCall({39, 29}, {39, 0}, right)}));
}

TEST(Borders, ZeroAndNegativeWidthsDrawNoLine) {
    RecordingSurface surface(40, 30);
    Design design;
    design.borders = {BorderSide{0, {}}, BorderSide{-4, {}}, BorderSide{-32768, {}}, BorderSide{0, {}}};
    drawBorders(surface, design);
    EXPECT_TRUE(surface.only(CallKind::Line).empty());
}

}  // namespace
}  // namespace lumivane
