#include "platform/widgets/BodyDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace lumivane {

void BodyDrag::press(const QMouseEvent& event) {
    QWindow* handle = window_.windowHandle();
    if (handle && handle->startSystemMove()) {
        byHand_ = false;
        return;
    }
    byHand_ = true;
    grabOffset_ = event.globalPosition().toPoint() - window_.pos();
}

void BodyDrag::move(const QMouseEvent& event) {
    if (byHand_ && (event.buttons() & Qt::LeftButton)) window_.move(event.globalPosition().toPoint() - grabOffset_);
}

void BodyDrag::release() { byHand_ = false; }

}  // namespace lumivane
