/*
 * Runs a window drag in phases: press() notes where the pointer took hold, move() settles once per
 * press who carries the window, and release() ends it.
 */
#include "platform/widgets/BodyDrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace lumivane {

BodyDrag::BodyDrag(QWidget& window)
    : startSystemMove([&window] {
          QWindow* handle = window.windowHandle();
          return handle && handle->startSystemMove();
      }),
      window_(window) {}

void BodyDrag::press(const QMouseEvent& event) {
    phase_ = Phase::Pressed;
    pressGlobal_ = event.globalPosition().toPoint();
    // A press at (130, 90) on a window at (100, 50) gives (30, 40), which move() takes off each
    // later pointer position.
    grabOffset_ = pressGlobal_ - window_.pos();
}

void BodyDrag::move(const QMouseEvent& event) {
    if (!(event.buttons() & Qt::LeftButton)) return;
    const QPoint at = event.globalPosition().toPoint();
    if (phase_ == Phase::Pressed) {
        if ((at - pressGlobal_).manhattanLength() < QGuiApplication::styleHints()->startDragDistance()) return;
        // An empty function counts as a refusal. In BySystem, later moves do nothing here.
        phase_ = startSystemMove && startSystemMove() ? Phase::BySystem : Phase::ByHand;
    }
    if (phase_ == Phase::ByHand) window_.move(at - grabOffset_);
}

void BodyDrag::release() { phase_ = Phase::Idle; }

}  // namespace lumivane
