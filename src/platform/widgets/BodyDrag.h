#pragma once
#include <QPoint>

class QMouseEvent;
class QWidget;

namespace lumivane {

// Drags a captionless window by its body. The window manager moves it where
// it can; where it refuses, the window follows the pointer by hand until
// the button is released.
class BodyDrag {
public:
    explicit BodyDrag(QWidget& window) : window_(window) {}

    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release();

private:
    QWidget& window_;
    bool byHand_ = false;
    QPoint grabOffset_;
};

}  // namespace lumivane
