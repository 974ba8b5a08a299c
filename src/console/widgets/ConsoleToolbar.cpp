#include "console/widgets/ConsoleToolbar.h"

#include <QLabel>
#include <QMouseEvent>

#include "console/ToolTipLogic.h"
#include "console/widgets/ButtonFaces.h"
#include "console/frmToolTip.h"
#include "platform/widgets/PictureBox.h"

namespace lumivane {
namespace {

constexpr RgbColor kStripGrey{192, 192, 192};
constexpr RgbColor kWhite{255, 255, 255};
constexpr RgbColor kDarkGrey{128, 128, 128};

}  // namespace

ConsoleToolbar::ConsoleToolbar(QWidget& console, ToolTipHost& host, PointerReader pointer)
    : QObject(&console), host_(host), pointer_(std::move(pointer)) {
    setObjectName(QStringLiteral("toolbar"));
    picToolbar_ = new PictureBox(&console, 0, kStripGrey);
    picToolbar_->setObjectName(QStringLiteral("picToolbar"));
    // Moves over the strip arrive without a button held too: they take the tip away.
    picToolbar_->setMouseTracking(true);
    picToolbar_->installEventFilter(this);

    for (int i = 0; i < kToolbarButtonCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        imgButtonUp_[at] = QPixmap::fromImage(toolbarButtonFace(i, ButtonLook::Released));
        imgButtonDown_[at] = QPixmap::fromImage(toolbarButtonFace(i, ButtonLook::Pressed));
        auto* button = new QLabel(picToolbar_);
        button->setObjectName(QStringLiteral("imgButton(%1)").arg(i));
        button->setMouseTracking(true);
        // A move over a button is the button's own; the strip below must not see it.
        button->setAttribute(Qt::WA_NoMousePropagation);
        button->installEventFilter(this);
        imgButton_[at] = button;
    }
}

ConsoleToolbar::~ConsoleToolbar() = default;

void ConsoleToolbar::layOut(const QRect& strip, const std::array<int, kToolbarButtonCount>& buttonLefts) {
    picToolbar_->place(strip);
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        button(i).setGeometry(buttonLefts[static_cast<std::size_t>(i)], kButtonTop, kButtonSize, kButtonSize);
        showLook(i, false);
    }
    drawStripEdge();
}

// A raised edge: white along the top and left, grey along the bottom and right.
void ConsoleToolbar::drawStripEdge() {
    QImageSurface& s = picToolbar_->surface();
    const std::int32_t w = s.scaleWidth();
    const std::int32_t h = s.scaleHeight();
    s.setDrawWidth(1);
    s.line({0, 1}, {w - 1, 1}, kWhite);
    s.lineTo({w - 1, h - 1}, kDarkGrey);
    s.lineTo({0, h - 1}, kDarkGrey);
    s.lineTo({0, 1}, kWhite);
    picToolbar_->update();
}

void ConsoleToolbar::showLook(int index, bool pressed) {
    const auto at = static_cast<std::size_t>(index);
    imgButton_[at]->setPixmap(pressed ? imgButtonDown_[at] : imgButtonUp_[at]);
}

frmToolTip& ConsoleToolbar::toolTip() {
    if (!tip_) {
        // The reader is asked afresh at every tick, so the console may change it later.
        tip_ = std::make_unique<frmToolTip>(host_, [this] { return pointer_(); }, std::move(pendingTimer_));
    }
    return *tip_;
}

void ConsoleToolbar::setToolTipTimer(std::unique_ptr<ToolTipTimer> timer) {
    if (!tip_) pendingTimer_ = std::move(timer);
}

void ConsoleToolbar::takeToolTipAway() {
    // A tip never armed has nothing to take away.
    if (tip_) tip_->ShowToolTip("");
}

int ConsoleToolbar::buttonIndexOf(const QObject* object) const {
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        if (imgButton_[static_cast<std::size_t>(i)] == object) return i;
    }
    return -1;
}

void ConsoleToolbar::buttonPressed(int index, const QMouseEvent& event) {
    showLook(index, true);
    if (event.button() == Qt::LeftButton) leftPressedOn_ = index;
}

void ConsoleToolbar::buttonReleased(int index, const QMouseEvent& event) {
    // The released look comes back before the click runs its command: a
    // modal About box must not leave the button looking pressed behind it.
    showLook(index, false);
    if (event.button() != Qt::LeftButton) return;
    const bool wasPressedHere = leftPressedOn_ == index;
    leftPressedOn_ = -1;
    if (wasPressedHere && button(index).rect().contains(event.position().toPoint())) emit clicked(index);
}

bool ConsoleToolbar::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease && type != QEvent::MouseMove) {
        return QObject::eventFilter(watched, event);
    }
    const auto& mouse = *static_cast<QMouseEvent*>(event);
    if (watched == picToolbar_) {
        // Only moves over the bare strip reach here: a button keeps its own.
        if (type == QEvent::MouseMove) toolTip().ShowToolTip("");
        return false;
    }
    const int index = buttonIndexOf(watched);
    if (index < 0) return QObject::eventFilter(watched, event);
    switch (type) {
        // A quick second press is a press of its own: each click runs its command.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: buttonPressed(index, mouse); break;
        case QEvent::MouseButtonRelease: buttonReleased(index, mouse); break;
        default: toolTip().ShowToolTip(*storedToolTip(index)); break;
    }
    return true;
}

}  // namespace lumivane
