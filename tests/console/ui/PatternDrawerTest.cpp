// The pattern drawer on the real console, driven by a pointer the test
// places itself and by the move timer's ticks run by hand.
#include <QMouseEvent>
#include <QTimer>

#include "console/ui/PatternDrawer.h"
#include "ui/ProgramFixture.h"

namespace lumivane::test {
namespace {

class DrawerTest : public ProgramTest {
protected:
    DrawerTest() {
        console.setPointerReader([this] { return pointer; });
        shut = drawer()->geometry();
    }

    PictureBox* drawer() { return in<PictureBox>(console, QStringLiteral("picPatternFore")); }
    PictureBox* back() { return in<PictureBox>(console, QStringLiteral("picPatternBack")); }
    PictureBox* arrow(const char* name) { return in<PictureBox>(console, QString::fromLatin1(name)); }
    QTimer* moveTimer() { return console.findChild<QTimer*>(QStringLiteral("tmrMove")); }

    // The panel's top-left corner on the screen.
    QPoint backOnScreen() { return console.mapToGlobal(back()->pos()); }

    void sendMove(QWidget* widget, Qt::MouseButtons held) {
        const QPointF local = widget->mapFromGlobal(pointer);
        QMouseEvent move(QEvent::MouseMove, local, QPointF(pointer), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // A left press on a bare spot of the drawer, above its first option.
    void pressDrawer(QPoint at) {
        pointer = at;
        QTest::mousePress(drawer(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 6));
    }
    // The pointer moves with the button held; the drawer holds the mouse
    // from the press on, so the move is the drawer's wherever it happens.
    void dragTo(QPoint at) {
        pointer = at;
        sendMove(drawer(), Qt::LeftButton);
    }
    void tick() { console.drawer().onDrawerTick(); }

    bool lit() {
        const QColor light = console.palette().color(QPalette::Light);
        const QImage image = drawer()->surface().image();
        return image.pixelColor(0, 0) == light && image.pixelColor(0, image.height() - 1) == light;
    }

    QPoint pointer;
    QRect shut;
};

TEST_F(DrawerTest, ADragFollowsTheSidewaysMovementSinceThePress) {
    // The highlight must stand out from the drawer's own colour to be seen at all.
    ASSERT_NE(console.palette().color(QPalette::Light), drawer()->surface().image().pixelColor(0, 0));
    ASSERT_FALSE(lit());
    const QRect panel(backOnScreen(), back()->size());
    const QPoint press = panel.topLeft() + QPoint(8, 40);
    // The furthest a drag may move the drawer in whole pixels of the pointer:
    // the open arrow and four pixels stay inside the panel.
    const int maxShift = (console.layout().patternBack.width - 180 - 5 * 15) / 15;

    struct Step {
        int dx, dy;     // from the press, pixels
        bool runs;      // the move timer runs after the move
        int shift;      // the drawer's left edge after the tick, from its shut place
        const char* why;
    };
    const Step steps[] = {
        {30, 0, true, 30, "follows the pointer sideways"},
        {30, 25, true, 30, "an up-and-down move does not move it"},
        {5, 0, true, 5, "six pixels from the panel's edge it stays open a crack"},
        {4, 0, true, 0, "within five pixels it snaps shut"},
        {-3, 0, true, 0, "further left than the panel: it stays"},
        {60, 200, false, 0, "below the drag area it is not followed"},
        {60, 0, true, 60, "back in the area it follows again, measured from the press"},
        {maxShift, 0, true, maxShift, "as far right as a drag may go"},
        {maxShift + 1, 0, true, maxShift, "past the furthest place it stays"},
        {0, 0, false, maxShift, "back at the press's x the timer stops"},
    };
    pressDrawer(press);
    ASSERT_TRUE(console.drawer().dragging());
    int lastX = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.why);
        dragTo(press + QPoint(s.dx, s.dy));
        ASSERT_EQ(moveTimer()->isActive(), s.runs);
        if (s.runs) {
            tick();
            // A pointer that has not moved sideways since the last tick stops the timer.
            EXPECT_EQ(moveTimer()->isActive(), pointer.x() != lastX);
            lastX = pointer.x();
        }
        const int left = shut.left() + s.shift;
        EXPECT_EQ(drawer()->x(), left);
        EXPECT_EQ(drawer()->y(), shut.y());
        EXPECT_EQ(drawer()->height(), shut.height());
        if (s.shift == 0) {
            EXPECT_EQ(drawer()->geometry(), shut);
            EXPECT_FALSE(lit());
        } else {
            // The right edge ends two pixels inside the panel's.
            EXPECT_EQ(drawer()->geometry().right(), panel.width() + back()->x() - 3);
            EXPECT_TRUE(lit());
        }
    }
    // Narrower than the open arrow leaves it.
    EXPECT_LT(drawer()->width(), 12 + 4);

    QTest::mouseRelease(drawer(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 6));
    EXPECT_FALSE(console.drawer().dragging());
    EXPECT_FALSE(moveTimer()->isActive());
    pointer += QPoint(-20, 0);
    sendMove(drawer(), Qt::NoButton);
    EXPECT_FALSE(moveTimer()->isActive()) << "with the button up the drawer no longer follows";
}

TEST_F(DrawerTest, TheTimerRunsEveryFifteenMillisecondsAndOnlyDuringADrag) {
    EXPECT_EQ(moveTimer()->interval(), 15);
    EXPECT_FALSE(moveTimer()->isActive());
    const QPoint press = backOnScreen() + QPoint(40, 40);
    pointer = press + QPoint(10, 0);
    sendMove(drawer(), Qt::NoButton);
    EXPECT_FALSE(moveTimer()->isActive()) << "no drag, no timer";

    pressDrawer(press);
    dragTo(press + QPoint(10, 0));
    ASSERT_TRUE(moveTimer()->isActive());
    // Over a pattern option the timer runs on during a drag...
    sendMove(option(2), Qt::LeftButton);
    EXPECT_TRUE(moveTimer()->isActive());
    // ...and a release on an option ends the drag.
    QTest::mouseRelease(option(2), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    EXPECT_FALSE(console.drawer().dragging());
    EXPECT_FALSE(moveTimer()->isActive());
    sendMove(option(8), Qt::NoButton);
    EXPECT_FALSE(moveTimer()->isActive());
    EXPECT_EQ(drawer()->geometry(), shut);
}

TEST_F(DrawerTest, TheArrowsSitInTheTopCornersAndOpenAndShutTheDrawer) {
    PictureBox* shutArrow = arrow("imgShut");
    PictureBox* openArrow = arrow("imgOpen");
    EXPECT_EQ(shutArrow->geometry(), QRect(1, 1, 12, 12));
    EXPECT_EQ(openArrow->geometry(), QRect(shut.width() - 12 - 1, 1, 12, 12));
    // Black triangles: the shut arrow's tip points left, the open arrow's right.
    const QColor black(Qt::black);
    const QImage left = shutArrow->surface().image();
    const QImage right = openArrow->surface().image();
    EXPECT_EQ(left.pixelColor(4, 5), black);
    EXPECT_NE(left.pixelColor(4, 4), black);
    EXPECT_EQ(left.pixelColor(7, 2), black);
    EXPECT_EQ(right.pixelColor(7, 5), black);
    EXPECT_NE(right.pixelColor(7, 4), black);
    EXPECT_EQ(right.pixelColor(4, 8), black);
    EXPECT_EQ(drawer()->cursor().shape(), Qt::OpenHandCursor);
    EXPECT_EQ(shutArrow->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(openArrow->cursor().shape(), Qt::ArrowCursor);

    // Shut, the drawer covers the options behind it.
    const QPoint sixth = option(6)->geometry().center() + back()->pos();
    EXPECT_NE(console.childAt(sixth), option(6));

    click(openArrow);
    const QRect panel = back()->geometry();
    EXPECT_EQ(drawer()->geometry(), QRect(panel.right() - 16, shut.y(), 16, shut.height()));
    EXPECT_EQ(drawer()->geometry().right(), shut.right()) << "the right edge stays";
    EXPECT_TRUE(lit());
    // Only the shut arrow stays in view; the options behind can be reached.
    EXPECT_LE(shutArrow->geometry().right(), drawer()->width() - 1);
    EXPECT_GE(openArrow->x(), drawer()->width());
    ASSERT_EQ(console.childAt(sixth), option(6));
    click(option(6));
    EXPECT_EQ(state.design.pattern, 6);

    click(shutArrow);
    EXPECT_EQ(drawer()->geometry(), shut);
    EXPECT_FALSE(lit());
    EXPECT_NE(console.childAt(sixth), option(6));
    click(shutArrow);
    EXPECT_EQ(drawer()->geometry(), shut);
    EXPECT_FALSE(lit());
}

}  // namespace
}  // namespace lumivane::test
