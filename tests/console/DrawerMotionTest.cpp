/*
 * Checks the arithmetic of a sliding drawer: where it stands when shut, open or dragged, and when
 * the timer that moves it runs. The fixture lays out a console and puts it on a screen; pressAt
 * turns a press into a DrawerDrag, which tickDrawer and drawerMoveRunsTimer then read together
 * with a later pointer position. Pointer positions are in pixels while drawer places and screen
 * edges are in twips, so the expectations keep converting with tp and tq.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "console/ConsoleLayout.h"
#include "console/DrawerMotion.h"

namespace lumivane {

// GoogleTest finds this through the namespace of DrawerPlace, so it has to stand in lumivane
// itself; argument-dependent lookup would miss it in the unnamed namespace below.
void PrintTo(const DrawerPlace& p, std::ostream* os) {
    *os << "{left " << p.left << ", width " << p.width << (p.highlight ? ", lit}" : "}");
}

namespace {

// The console as layoutConsole places it on a screen of 15 twips per pixel,
// with a 4-pixel border and a 30-pixel frame, standing at (3010, 1500)
// twips, where the drag area's left edge falls on a whole pixel.
class DrawerMotionTest : public ::testing::Test {
protected:
    static constexpr int tp = 15;
    static constexpr int tq = 15;

    DrawerMotionTest() {
        ConsoleLayoutInput in;
        in.frameHeight = 30;
        in.patternsTextHeight = 210;
        layout = layoutConsole(in);
        back = layout.patternBack;
        // In twips, and with the bottom border counted in, so the inner area begins 4 pixels
        // higher than this whole amount would put it.
        const int frameHeightTwips = layout.outerHeight - layout.innerHeight;
        screen = {.outer = {3010, 1500, layout.innerWidth + 8 * tp, layout.outerHeight},
                  .inner = {3010 + 4 * tp, 1500 + frameHeightTwips - 4 * tq, layout.innerWidth, layout.innerHeight},
                  .frameHeight = frameHeightTwips / tq,
                  .scale = {tp, tq}};
    }

    int arrowWidth() const { return layout.openArrow.width; }
    int rightEdge(const DrawerPlace& p) const { return p.left + p.width; }
    // A press with the pointer in the middle of the drag area.
    DrawerDrag pressAt(int drawerLeft) const {
        return pressDrawer(pressX, drawerLeft, back, arrowWidth(), screen, tp);
    }

    ConsoleLayout layout;
    TwipRect back;
    ConsoleGeometry screen;
    int pressX = 500;  // screen pixels
};

TEST_F(DrawerMotionTest, ShutAndOpenPlacesKeepTheRightEdgeAndOpenShowsOnlyTheShutArrow) {
    const DrawerPlace shut = drawerShut(back, tp);
    // layoutConsole's own shut drawer.
    EXPECT_EQ(shut, (DrawerPlace{layout.patternFore.left, layout.patternFore.width, false}));

    // With 15 twips per pixel the open drawer starts 255 twips before the panel's right edge and
    // is 240 wide, so it ends 15 short of that edge, just where the shut one ends.
    const DrawerPlace open = drawerOpen(back, arrowWidth(), tp);
    EXPECT_EQ(open, (DrawerPlace{back.right() - 180 - 5 * tp, 180 + 4 * tp, true}));
    EXPECT_EQ(rightEdge(open), rightEdge(shut));
    EXPECT_EQ(rightEdge(shut), back.right() - tp);

    // The arrows sit in the drawer's top corners; open, only the shut arrow is in view.
    EXPECT_EQ(layout.shutArrow, (TwipRect{tp, tq, 180, 180}));
    EXPECT_EQ(layout.openArrow.right(), layout.patternFore.width - tp);
    EXPECT_LE(layout.shutArrow.right(), open.width);
    EXPECT_GE(layout.openArrow.left, open.width);
}

TEST_F(DrawerMotionTest, PressMeasuresTheDragFromThePanelAndTheConsoleOnTheScreen) {
    const DrawerDrag d = pressAt(back.left + tp);
    EXPECT_TRUE(d.dragging);
    EXPECT_EQ(d.dragStartX, pressX * tp);
    EXPECT_EQ(d.drawerStartLeft, back.left + tp);
    // One pixel further right than the open place, so a drag can go slightly beyond open.
    EXPECT_EQ(d.drawerMaxLeft, back.right() - 180 - 4 * tp);
    // The console's whole frame width and height lie before the panel.
    EXPECT_EQ(d.backScreenLeft, back.left + 3010 + 8 * tp);
    EXPECT_EQ(d.backScreenRight, d.backScreenLeft + back.width);
    EXPECT_EQ(d.backScreenTop, back.top + 1500 + 30 * tq);
    EXPECT_EQ(d.backScreenBottom, d.backScreenTop + back.height);
}

// Each case drags from a press at pressX to pointer x = pressX + dx.
TEST_F(DrawerMotionTest, TheDrawerFollowsTheSidewaysMovementSinceThePress) {
    const DrawerPlace open = drawerOpen(back, arrowWidth(), tp);
    const int shutLeft = back.left + tp;
    const int maxLeft = back.right() - 180 - 4 * tp;
    // A dragged drawer ends two pixels before the panel's right edge, one more than a shut or open
    // one. A left edge at back.left + 90 gives a width of back.width - 120.
    const auto dragged = [&](int left) {
        return DrawerPlace{left, back.right() - left - 2 * tp, true};
    };
    struct Case {
        const char* what;
        int startLeft;
        int dx;  // pixels
        // Empty when the drawer is to stay where it is: a movement out of range is dropped, not
        // cut back to the nearest limit.
        std::optional<DrawerPlace> expected;
    };
    // The shut place is itself one pixel inside the panel, so a dx of 4 puts the left edge 75
    // twips in and snaps, while a dx of 5 puts it 90 twips in and does not.
    const std::vector<Case> cases = {
        {"twenty pixels right", shutLeft, 20, dragged(shutLeft + 20 * tp)},
        {"three pixels from the edge snaps shut", shutLeft, 3, drawerShut(back, tp)},
        {"five pixels from the edge still snaps shut", shutLeft, 4, drawerShut(back, tp)},
        {"six pixels from the edge stays out", shutLeft, 5, dragged(back.left + 6 * tp)},
        {"left of the shut place stays put", shutLeft, -1, std::nullopt},
        {"right up to the furthest left edge", maxLeft - 20 * tp, 20, dragged(maxLeft)},
        {"one pixel past it stays put", maxLeft - 20 * tp, 21, std::nullopt},
        {"from open, back left by ten pixels", open.left, -10, dragged(open.left - 10 * tp)},
        {"from open, back to within five pixels", open.left, -(open.left - back.left - 3 * tp) / tp,
         drawerShut(back, tp)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DrawerDrag d = pressAt(c.startLeft);
        const DrawerTick t = tickDrawer(d, 0, pressX + c.dx, tp);
        EXPECT_EQ(t.place, c.expected);
    }
}

TEST_F(DrawerMotionTest, TheFurthestDragIsTwoPixelsNarrowerThanOpen) {
    // The press finds the drawer 540 twips before the panel's right edge. Twenty pixels add 300,
    // which lands exactly on the furthest left edge, 240 before it; less the two pixels at the
    // end, the width is 210 against 240 when open.
    const DrawerDrag d = pressAt(back.right() - 180 - 24 * tp);
    const DrawerTick t = tickDrawer(d, 0, pressX + 20, tp);
    ASSERT_TRUE(t.place.has_value());
    EXPECT_EQ(t.place->width, drawerOpen(back, arrowWidth(), tp).width - 2 * tp);
}

TEST_F(DrawerMotionTest, APointerAtRestStopsTheTimerButTheTickStillPlacesTheDrawer) {
    const DrawerDrag d = pressAt(back.left + tp);
    const DrawerTick moving = tickDrawer(d, pressX, pressX + 30, tp);
    EXPECT_FALSE(moving.stopTimer);
    EXPECT_EQ(moving.lastCursorX, pressX + 30);

    // The position returned by one tick goes into the next as the last one; finding the pointer
    // still there is what stops the timer.
    const DrawerTick resting = tickDrawer(d, moving.lastCursorX, pressX + 30, tp);
    EXPECT_TRUE(resting.stopTimer);
    EXPECT_EQ(resting.place, moving.place);
}

TEST_F(DrawerMotionTest, TheTimerRunsOnlyForSidewaysMovesInsideTheDragArea) {
    const DrawerDrag d = pressAt(back.left + tp);
    const int insideY = (d.backScreenTop + d.backScreenBottom) / 2 / tq;
    const int firstX = d.backScreenLeft / tp + 1;  // just inside
    // The last pixel whose twip position is still below the right edge. The division rounded up in
    // the table gives the first pixel on or past it.
    const int lastX = (d.backScreenRight - 1) / tp;
    struct Case {
        const char* what;
        int x;
        int y;
        bool runs;
    };
    const std::vector<Case> cases = {
        {"sideways inside", pressX + 3, insideY, true},
        {"only up and down", pressX, insideY + 5, false},
        {"at the area's left edge", d.backScreenLeft / tp, insideY, false},
        {"just inside the left edge", firstX, insideY, true},
        {"just inside the right edge", lastX, insideY, true},
        {"on or past the right edge", (d.backScreenRight + tp - 1) / tp, insideY, false},
        {"above the area", pressX + 3, d.backScreenTop / tq, false},
        {"below the area", pressX + 3, d.backScreenBottom / tq, false},
        {"a wild pointer", INT_MAX, INT_MIN, false},
    };
    // The left-edge case needs a pixel lying exactly on the edge. With a remainder, the division
    // would give one outside it, and whether the edge itself counts would go untested.
    ASSERT_EQ(d.backScreenLeft % tp, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(drawerMoveRunsTimer(d, c.x, c.y, tp, tq), c.runs);
    }

    DrawerDrag released = d;
    released.dragging = false;
    EXPECT_FALSE(drawerMoveRunsTimer(released, pressX + 3, insideY, tp, tq));
    EXPECT_FALSE(optionMoveRunsTimer(released));
    EXPECT_TRUE(optionMoveRunsTimer(d));
}

TEST_F(DrawerMotionTest, AWildPointerLeavesTheDrawerWhereItIs) {
    const DrawerDrag d = pressAt(back.left + tp);
    // INT_MAX * 15 does not fit in an int, and a product that wrapped round could land between the
    // limits and move the drawer. The last value is an ordinary one, 1000 pixels left of the
    // press.
    for (int x : {INT_MAX, INT_MIN, -pressX}) {
        SCOPED_TRACE(x);
        EXPECT_FALSE(tickDrawer(d, 0, x, tp).place.has_value());
    }
}

}  // namespace
}  // namespace lumivane
