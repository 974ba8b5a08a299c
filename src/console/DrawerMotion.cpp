#include "console/DrawerMotion.h"

#include "model/Numeric.h"

namespace lumivane {
namespace {

// Pointer positions are multiplied up to twips in 64 bits, so a wild pointer
// or twips value cannot wrap around into the drag area.
int twips(long long pixels, int twipsPerPixel) { return saturate32(pixels * twipsPerPixel); }

}  // namespace

DrawerPlace drawerShut(const TwipRect& back, int tp) {
    return {back.left + tp, back.width - 2 * tp, false};
}

DrawerPlace drawerOpen(const TwipRect& back, int openArrowWidth, int tp) {
    const int w = openArrowWidth + 4 * tp;
    return {back.left + back.width - w - tp, w, true};
}

DrawerPlace drawerDraggedTo(int left, int backLeft, int backWidth, int tp) {
    // Its right edge ends two pixels inside the panel's, where the open and
    // shut drawer leave one: the rightmost drag stays two pixels narrower than open.
    return {left, saturate32(static_cast<long long>(backLeft) + backWidth - left - 2LL * tp), true};
}

DrawerDrag pressDrawer(int pointerX, int drawerLeft, const TwipRect& back, int openArrowWidth,
                       const ConsoleGeometry& console, int tp) {
    DrawerDrag d;
    d.dragging = true;
    d.dragStartX = twips(pointerX, tp);
    d.drawerStartLeft = drawerLeft;
    d.backLeft = back.left;
    d.backWidth = back.width;
    d.backHeight = back.height;
    d.drawerMaxLeft = back.left + back.width - openArrowWidth - 4 * tp;
    d.backScreenLeft = back.left + console.outer.left + (console.outer.width - console.inner.width);
    d.backScreenRight = d.backScreenLeft + back.width;
    d.backScreenTop = back.top + console.outer.top + (console.outer.height - console.inner.height);
    d.backScreenBottom = d.backScreenTop + back.height;
    return d;
}

bool drawerMoveRunsTimer(const DrawerDrag& drag, int pointerX, int pointerY, int tp, int tq) {
    const int x = twips(pointerX, tp);
    const int y = twips(pointerY, tq);
    return x != drag.dragStartX && drag.dragging && drag.backScreenLeft < x && x < drag.backScreenRight &&
           drag.backScreenTop < y && y < drag.backScreenBottom;
}

DrawerTick tickDrawer(const DrawerDrag& drag, int lastCursorX, int pointerX, int tp) {
    DrawerTick tick;
    // A pointer at rest stops the timer, but this tick still places the drawer.
    tick.stopTimer = pointerX == lastCursorX;
    tick.lastCursorX = pointerX;

    const long long left = static_cast<long long>(drag.drawerStartLeft) + static_cast<long long>(pointerX) * tp -
                           drag.dragStartX;
    if (left < static_cast<long long>(drag.backLeft) + tp || left > drag.drawerMaxLeft) return tick;

    if (left <= static_cast<long long>(drag.backLeft) + 5 * tp) {
        tick.place = drawerShut({drag.backLeft, 0, drag.backWidth, drag.backHeight}, tp);
    } else {
        tick.place = drawerDraggedTo(static_cast<int>(left), drag.backLeft, drag.backWidth, tp);
    }
    return tick;
}

}  // namespace lumivane
