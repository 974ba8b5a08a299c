// Dragging a window by its body: the move is handed to the window manager
// only once the pointer has moved with the button down, so a click or a
// double-click stays with the program; a refused move follows by hand.
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include "platform/widgets/BodyDrag.h"

namespace lumivane {
namespace {

// Plays short sequences of mouse events into a BodyDrag and checks how often it asks for a system
// move and how far the window went by hand. Each step becomes a QMouseEvent and goes to press,
// move or release according to its kind. A replaced startSystemMove counts the requests and gives
// the answer of the case, so no real window manager takes part.
struct Step {
    enum Kind { Press, Move, Release } kind;
    QPoint global;
    // Buttons held after the event, as Qt reports them, so a release passes Qt::NoButton.
    Qt::MouseButtons buttons = Qt::LeftButton;
};

QMouseEvent eventFor(const Step& s) {
    const QEvent::Type type = s.kind == Step::Press    ? QEvent::MouseButtonPress
                              : s.kind == Step::Move   ? QEvent::MouseMove
                                                       : QEvent::MouseButtonRelease;
    // A move is not caused by a button; what is held during it travels in buttons alone.
    const Qt::MouseButton button = s.kind == Step::Move ? Qt::NoButton : Qt::LeftButton;
    return QMouseEvent(type, QPointF(s.global), QPointF(s.global), QPointF(s.global), button, s.buttons,
                       Qt::NoModifier);
}

TEST(BodyDrag, HandsTheMoveOverOnlyOnceThePointerHasMovedWithTheButtonDown) {
    // One pixel beyond the platform's drag distance, so the first move of a drag is already
    // enough, whatever that setting is.
    const int far = QGuiApplication::styleHints()->startDragDistance() + 1;
    const QPoint p(300, 200);
    const struct {
        const char* name;
        std::vector<Step> steps;
        bool accepted;  // what the window manager answers
        int starts;
        QPoint moved;   // how far the window went by hand
    } cases[] = {
        {"click", {{Step::Press, p}, {Step::Release, p, Qt::NoButton}}, true, 0, {}},
        {"double-click",
         {{Step::Press, p}, {Step::Release, p, Qt::NoButton}, {Step::Press, p}, {Step::Release, p, Qt::NoButton}},
         true, 0, {}},
        {"jitter under the distance", {{Step::Press, p}, {Step::Move, p + QPoint(1, 1)}}, true, 0, {}},
        {"drag", {{Step::Press, p}, {Step::Move, p + QPoint(far, 0)}, {Step::Move, p + QPoint(40, 30)}}, true, 1, {}},
        {"drag refused: by hand",
         {{Step::Press, p}, {Step::Move, p + QPoint(0, far)}, {Step::Move, p + QPoint(40, 30)}}, false, 1,
         {40, 30}},
        {"motion without the button", {{Step::Press, p}, {Step::Move, p + QPoint(40, 0), Qt::NoButton}}, true, 0, {}},
        {"motion after the release",
         {{Step::Press, p}, {Step::Release, p, Qt::NoButton}, {Step::Move, p + QPoint(40, 0)}}, true, 0, {}},
    };
    for (const auto& c : cases) {
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setGeometry(100, 100, 200, 150);
        const QPoint start = window.pos();
        BodyDrag drag(window);
        int starts = 0;
        // Moves nothing itself, which is why an accepted drag expects a window that stayed put.
        drag.startSystemMove = [&] {
            ++starts;
            return c.accepted;
        };
        for (const Step& s : c.steps) {
            const QMouseEvent e = eventFor(s);
            if (s.kind == Step::Press) drag.press(e);
            if (s.kind == Step::Move) drag.move(e);
            if (s.kind == Step::Release) drag.release();
        }
        // The drags make two moves past the distance yet expect one start, so the request is not
        // repeated, even after a refusal.
        EXPECT_EQ(starts, c.starts) << c.name;
        // By hand, the window follows the pointer's whole way from the press: (40, 30), not that
        // plus the earlier step of far.
        EXPECT_EQ(window.pos() - start, c.moved) << c.name;
    }
}

}  // namespace
}  // namespace lumivane
