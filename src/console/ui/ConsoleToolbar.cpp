#include "console/ui/ConsoleToolbar.h"

#include <QLabel>
#include <QMouseEvent>

#include "console/ControlNames.h"
#include "console/ToolTipLogic.h"
#include "console/ui/ButtonFaces.h"
#include "console/ui/ToolTipWindow.h"
#include "platform/widgets/AccessibleControl.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/PictureButton.h"

namespace lumivane {
namespace {

constexpr RgbColor kStripGrey = kLightGrey;

}  // namespace

ConsoleToolbar::ConsoleToolbar(QWidget& console, ToolTipHost& host, PointerReader pointer)
    : QObject(&console), host_(host), pointer_(std::move(pointer)) {
    setObjectName(QStringLiteral("toolbar"));
    toolbarStrip_ = new PictureBox(&console, 0, kStripGrey);
    toolbarStrip_->setObjectName(QStringLiteral("picToolbar"));
    // Moves over the strip arrive without a button held too: they take the tip away.
    toolbarStrip_->setMouseTracking(true);
    toolbarStrip_->installEventFilter(this);
    makeAccessible(*toolbarStrip_, QAccessible::ToolBar, QStringLiteral("Toolbar"), false);

    for (int i = 0; i < kToolbarButtonCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        releasedFaces_[at] = QPixmap::fromImage(toolbarButtonFace(i, ButtonLook::Released));
        pressedFaces_[at] = QPixmap::fromImage(toolbarButtonFace(i, ButtonLook::Pressed));
        auto* button = new PictureButton(toolbarStrip_);
        button->setObjectName(QStringLiteral("imgButton(%1)").arg(i));
        makeAccessible(*button, QAccessible::PushButton, QString::fromStdString(toolbarButtonName(i)), true);
        // The keys run the command as a click does.
        connect(button, &PictureButton::keyPressed, this, [this, i] { emit clicked(i); });
        button->setMouseTracking(true);
        // A move over a button is the button's own; the strip below must not see it.
        button->setAttribute(Qt::WA_NoMousePropagation);
        button->installEventFilter(this);
        buttons_[at] = button;
    }
}

ConsoleToolbar::~ConsoleToolbar() = default;

void ConsoleToolbar::layOut(const QRect& strip, const std::array<int, kToolbarButtonCount>& buttonLefts) {
    toolbarStrip_->place(strip);
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        button(i).setGeometry(buttonLefts[static_cast<std::size_t>(i)], kButtonTop, kButtonSize, kButtonSize);
        showLook(i, false);
    }
    drawStripEdge();
}

// A raised edge: white along the top and left, grey along the bottom and right.
void ConsoleToolbar::drawStripEdge() {
    QImageSurface& s = toolbarStrip_->surface();
    const std::int32_t w = s.scaleWidth();
    const std::int32_t h = s.scaleHeight();
    s.setDrawWidth(1);
    s.line({0, 1}, {w - 1, 1}, kWhite);
    s.lineTo({w - 1, h - 1}, kDarkGrey);
    s.lineTo({0, h - 1}, kDarkGrey);
    s.lineTo({0, 1}, kWhite);
    toolbarStrip_->update();
}

void ConsoleToolbar::showLook(int index, bool pressed) {
    const auto at = static_cast<std::size_t>(index);
    buttons_[at]->setPixmap(pressed ? pressedFaces_[at] : releasedFaces_[at]);
}

ToolTipWindow& ConsoleToolbar::toolTip() {
    if (!tip_) {
        // The reader is asked afresh at every tick, so the console may change it later.
        tip_ = std::make_unique<ToolTipWindow>(host_, [this] { return pointer_(); }, std::move(pendingTimer_));
    }
    return *tip_;
}

void ConsoleToolbar::setToolTipTimer(std::unique_ptr<ToolTipTimer> timer) {
    if (!tip_) pendingTimer_ = std::move(timer);
}

void ConsoleToolbar::takeToolTipAway() {
    // A tip never armed has nothing to take away.
    if (tip_) tip_->showToolTip("");
}

int ConsoleToolbar::buttonIndexOf(const QObject* object) const {
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        if (buttons_[static_cast<std::size_t>(i)] == object) return i;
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
    if (watched == toolbarStrip_) {
        // Only moves over the bare strip reach here: a button keeps its own.
        if (type == QEvent::MouseMove) toolTip().showToolTip("");
        return false;
    }
    const int index = buttonIndexOf(watched);
    if (index < 0) return QObject::eventFilter(watched, event);
    switch (type) {
        // A quick second press is a press of its own: each click runs its command.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: buttonPressed(index, mouse); break;
        case QEvent::MouseButtonRelease: buttonReleased(index, mouse); break;
        default: toolTip().showToolTip(*storedToolTip(index)); break;
    }
    return true;
}

}  // namespace lumivane
