// The sizing border of a frameless window: with no button down, the pointer
// over it shows which way it resizes, corners taking both edges.
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/widgets/EdgeResize.h"

namespace lumivane {
namespace {

QMouseEvent moveAt(QPoint at, Qt::MouseButtons buttons) {
    return QMouseEvent(QEvent::MouseMove, QPointF(at), QPointF(at), QPointF(at), Qt::NoButton, buttons,
                       Qt::NoModifier);
}

TEST(EdgeResize, ThePointerOverTheBorderShowsWhichWayItResizes) {
    // A 200 × 100 window with a 4-pixel border: corners reach 16 pixels along each edge.
    const struct {
        const char* name;
        QPoint at;
        Qt::MouseButtons buttons;
        Qt::CursorShape cursor;
    } cases[] = {
        {"inside", {100, 50}, Qt::NoButton, Qt::ArrowCursor},
        {"left edge", {0, 50}, Qt::NoButton, Qt::SizeHorCursor},
        {"right edge", {199, 50}, Qt::NoButton, Qt::SizeHorCursor},
        {"top edge", {100, 3}, Qt::NoButton, Qt::SizeVerCursor},
        {"bottom edge", {100, 96}, Qt::NoButton, Qt::SizeVerCursor},
        {"top left", {2, 2}, Qt::NoButton, Qt::SizeFDiagCursor},
        {"bottom right, along the bottom edge", {185, 99}, Qt::NoButton, Qt::SizeFDiagCursor},
        {"top right, along the right edge", {198, 15}, Qt::NoButton, Qt::SizeBDiagCursor},
        {"bottom left", {1, 98}, Qt::NoButton, Qt::SizeBDiagCursor},
        {"with a button down", {0, 50}, Qt::LeftButton, Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setGeometry(100, 100, 200, 100);
        EdgeResize edges(window, 4);
        edges.move(moveAt(c.at, c.buttons));
        EXPECT_EQ(window.cursor().shape(), c.cursor) << c.name;
    }
}

// Leaving the border gives the window its plain pointer back.
TEST(EdgeResize, LeavingTheBorderUnsetsTheCursor) {
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 200, 100);
    EdgeResize edges(window, 4);
    edges.move(moveAt({0, 50}, Qt::NoButton));
    ASSERT_EQ(window.cursor().shape(), Qt::SizeHorCursor);
    edges.move(moveAt({100, 50}, Qt::NoButton));
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace lumivane
