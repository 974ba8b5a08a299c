#include "picture/ui/PicturePlacement.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "picture/ScreenFit.h"
#include "picture/SizeReadout.h"

namespace lumivane {
namespace {

PixelRect pixelRectOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

// The screen the wanted place lies on, else the one that shows the console.
QRect PicturePlacement::availableScreenArea(const QRect& wanted) const {
    QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (!screen && console_) {
        const ConsoleGeometry console = console_();
        const PixelRect r = console.scale.toPixels(console.outer);
        screen = QGuiApplication::screenAt(QRect(r.left, r.top, r.width, r.height).center());
    }
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// A design may hold any place and size; the window keeps them where it can
// be taken hold of, and always has room for its border and its read-out.
void PicturePlacement::place(int left, int top, int width, int height) {
    const QFontMetrics readout(sizeReadout_.font());
    const PictureWindowPlan plan =
        planPictureWindow(left, top, width, height, TwipScale::of(working_),
                          readout.horizontalAdvance(QString::fromStdString(sizeReadout(999, 999))), readout.height());
    const QRect wanted(plan.wanted.left, plan.wanted.top, plan.wanted.width, plan.wanted.height);
    const PixelRect fitted =
        fitOnScreen(plan.wanted, pixelRectOf(availableScreenArea(wanted)), plan.leastWidth, plan.leastHeight);
    window_.setGeometry(fitted.left, fitted.top, fitted.width, fitted.height);
    given_ = givenPicturePlace(left, top, width, height, pixelRectOf(window_.geometry()));
}

PicturePlaceTwips PicturePlacement::placeInTwips() const {
    return placeToStore(given_, pixelRectOf(window_.geometry()), TwipScale::of(working_));
}

}  // namespace lumivane
