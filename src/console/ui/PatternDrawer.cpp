#include "console/ui/PatternDrawer.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

#include "platform/QtColor.h"
#include "render/Bevel.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/TwipsPerPixel.h"

namespace lumivane {
namespace {

constexpr RgbColor kArrowGrey = kLightGrey;
constexpr int kArrowSide = 12;  // pixels

}  // namespace

PatternDrawer::PatternDrawer(QWidget& console, const WorkingValues& working, const ConsoleLayout& layout,
                             const DrawerControls& controls, PointerReader pointer, ConsoleReader consoleGeometry)
    : QObject(&console), console_(console), working_(working), layout_(layout), controls_(controls),
      pointer_(std::move(pointer)), consoleGeometry_(std::move(consoleGeometry)) {
    setObjectName(QStringLiteral("drawer"));
    drawerTimer_ = new QTimer(this);
    drawerTimer_->setObjectName(QStringLiteral("tmrMove"));
    drawerTimer_->setInterval(kMoveInterval);
    connect(drawerTimer_, &QTimer::timeout, this, &PatternDrawer::onDrawerTick);

    PictureBox& drawer = *controls_.drawer;
    drawer.setCursor(Qt::OpenHandCursor);
    drawer.setMouseTracking(true);
    drawer.installEventFilter(this);
    for (PictureBox* arrow : {controls_.shutArrow, controls_.openArrow}) {
        arrow->setCursor(Qt::ArrowCursor);
        // A move over an arrow is not a move over the drawer.
        arrow->setAttribute(Qt::WA_NoMousePropagation);
    }
    connect(controls_.shutArrow, &PictureBox::clicked, this, &PatternDrawer::shutArrowClicked);
    connect(controls_.openArrow, &PictureBox::clicked, this, &PatternDrawer::openArrowClicked);
    for (QRadioButton* option : controls_.options) {
        // The hand is for the drawer itself; an option is clicked, not dragged.
        option->setCursor(Qt::ArrowCursor);
        option->setMouseTracking(true);
        option->setAttribute(Qt::WA_NoMousePropagation);
        option->installEventFilter(this);
    }
}

int PatternDrawer::tp() const { return TwipScale::of(working_).perPixelX(); }
int PatternDrawer::tq() const { return TwipScale::of(working_).perPixelY(); }

bool PatternDrawer::timerActive() const { return drawerTimer_->isActive(); }

void PatternDrawer::laidOut() {
    drawArrow(*controls_.shutArrow, false);
    drawArrow(*controls_.openArrow, true);
    drawerLeft_ = layout_.patternFore.left;
}

// A small raised grey button with a black triangle pointing the way the drawer goes.
void PatternDrawer::drawArrow(PictureBox& arrow, bool pointsRight) {
    QImageSurface& s = arrow.surface();
    const std::int32_t last = kArrowSide - 1;
    s.setDrawWidth(1);
    s.filledBox({0, 0}, {last, last}, kArrowGrey);
    drawBevel(s, last, kWhite, kDarkGrey);
    // Four columns deep and seven pixels high at its base.
    for (std::int32_t d = 0; d < 4; ++d) {
        const std::int32_t x = pointsRight ? 4 + d : 7 - d;
        s.line({x, 5 - (3 - d)}, {x, 5 + (3 - d)}, kBlack);
    }
    arrow.update();
}

void PatternDrawer::moveTo(const DrawerPlace& place) {
    PictureBox& drawer = *controls_.drawer;
    // Top and height stay where the layout put them.
    const TwipRect twips{place.left, layout_.patternFore.top, place.width, layout_.patternFore.height};
    drawer.place(twipsToPixels(twips, tp(), tq()));
    drawer.surface().clear();
    if (place.highlight) {
        // A bright edge down the drawer's left side, as long as the panel is high.
        const RgbColor light = rgbOf(console_.palette().color(QPalette::Light));
        drawer.surface().setDrawWidth(1);
        drawer.surface().line({0, 0}, {0, twipsToPixels(layout_.patternBack.height, tq())}, light);
    }
    drawer.update();
    drawerLeft_ = place.left;
}

void PatternDrawer::shutArrowClicked() { moveTo(drawerShut(layout_.patternBack, tp())); }

void PatternDrawer::openArrowClicked() { moveTo(drawerOpen(layout_.patternBack, layout_.openArrow.width, tp())); }

bool PatternDrawer::isShut() const { return drawerLeft_ == layout_.patternFore.left; }

void PatternDrawer::toggle() {
    if (isShut()) {
        openArrowClicked();
    } else {
        shutArrowClicked();
    }
}

// The keyboard on an option the drawer hides moves the drawer out of its way:
// the focus mark is always in view.
void PatternDrawer::optionFocused(const QObject* option) {
    for (int i = 0; i < patternKindCount; ++i) {
        if (controls_.options[static_cast<std::size_t>(i)] != option) continue;
        if (isOnDrawer(i) && !isShut()) shutArrowClicked();
        if (!isOnDrawer(i) && isShut()) openArrowClicked();
    }
}

void PatternDrawer::pressed() {
    drag_ = pressDrawer(pointer_().x(), drawerLeft_, layout_.patternBack, layout_.openArrow.width, consoleGeometry_(), tp());
}

void PatternDrawer::movedOverDrawer() {
    const QPoint at = pointer_();
    runTimer(drawerMoveRunsTimer(drag_, at.x(), at.y(), tp(), tq()));
}

void PatternDrawer::movedOverOption() { runTimer(optionMoveRunsTimer(drag_)); }

// The drag ends with the button; so does the timer, or the drawer would go on
// following a pointer that no longer holds it.
void PatternDrawer::released() {
    drag_.dragging = false;
    drawerTimer_->stop();
}

void PatternDrawer::runTimer(bool run) {
    if (!run) {
        drawerTimer_->stop();
    } else if (!drawerTimer_->isActive()) {
        // Started afresh on every move, a quick pointer would keep putting the tick off.
        drawerTimer_->start();
    }
}

void PatternDrawer::onDrawerTick() {
    const DrawerTick tick = tickDrawer(drag_, lastCursorX_, pointer_().x(), tp());
    if (tick.stopTimer) drawerTimer_->stop();
    lastCursorX_ = tick.lastCursorX;
    if (tick.place) moveTo(*tick.place);
}

bool PatternDrawer::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool onDrawer = watched == controls_.drawer;
    if (onDrawer && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        pressed();
    } else if (type == QEvent::MouseMove) {
        if (onDrawer) {
            movedOverDrawer();
        } else {
            movedOverOption();
        }
    } else if (type == QEvent::MouseButtonRelease) {
        released();
    } else if (type == QEvent::FocusIn) {
        // Only the keyboard's walk: a click lands where the user can see.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) optionFocused(watched);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace lumivane
