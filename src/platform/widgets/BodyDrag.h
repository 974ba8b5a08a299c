#pragma once
#include <QPoint>
#include <functional>

class QMouseEvent;
class QWidget;

namespace lumivane {

// Drags a captionless window by its body. The move starts only once the
// pointer has gone the platform's drag distance with the left button down:
// a window manager that takes the move over grabs the pointer, and a move
// started at the press would swallow the second click of a double-click.
// The window manager moves the window where it can; where it refuses, the
// window follows the pointer by hand until the button is released.
class BodyDrag {
public:
    explicit BodyDrag(QWidget& window);

    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release();

    // Hands the move to the window manager; true when it took it. Tests
    // put a recorder here.
    std::function<bool()> startSystemMove;

private:
    enum class Phase { Idle, Pressed, BySystem, ByHand };

    QWidget& window_;
    Phase phase_ = Phase::Idle;
    QPoint pressGlobal_;
    QPoint grabOffset_;
};

}  // namespace lumivane
