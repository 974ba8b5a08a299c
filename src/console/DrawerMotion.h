#pragma once
#include <optional>

#include "console/ConsoleLayout.h"
#include "model/ConsoleGeometry.h"

namespace lumivane {

// The pattern drawer slides sideways over the back panel; only its left edge
// and width change. Lengths are twips of the console, pointer positions
// pixels of the screen; tp and tq are the twips per pixel across and down.

// Where the drawer stands. `highlight`: the bright line down its left edge
// is drawn; when false the drawer's drawing is clear.
struct DrawerPlace {
    int left = 0;
    int width = 0;
    bool highlight = false;
    friend bool operator==(const DrawerPlace&, const DrawerPlace&) = default;
};

// Covering the back panel, the one behind the drawer in the console.
DrawerPlace drawerShut(const TwipRect& back, int tp);
// Pushed to the right by the open arrow: only the shut arrow stays in view.
DrawerPlace drawerOpen(const TwipRect& back, int openArrowWidth, int tp);
// Dragged so that its left edge is at `left`.
DrawerPlace drawerDraggedTo(int left, int backLeft, int backWidth, int tp);

// Everything a drag measures from, taken once when the drawer is pressed.
struct DrawerDrag {
    bool dragging = false;
    int dragStartX = 0;       // pointer x at the press, twips
    int drawerStartLeft = 0;
    int backLeft = 0;
    int backWidth = 0;
    int backHeight = 0;
    int drawerMaxLeft = 0;    // the furthest right a drag may take the left edge
    // The area of the screen in which the pointer is followed.
    int backScreenLeft = 0;
    int backScreenRight = 0;
    int backScreenTop = 0;
    int backScreenBottom = 0;
};

// A mouse button goes down on the drawer.
DrawerDrag pressDrawer(int pointerX, int drawerLeft, const TwipRect& back, int openArrowWidth,
                       const ConsoleGeometry& console, int tp);

// The pointer moves over the drawer: whether the move timer should run (true) or
// stop. It runs only while a drag is on, the pointer is inside the drag area
// and has moved sideways since the press.
bool drawerMoveRunsTimer(const DrawerDrag& drag, int pointerX, int pointerY, int tp, int tq);

// The pointer moves over a pattern option: the timer runs only during a drag.
constexpr bool optionMoveRunsTimer(const DrawerDrag& drag) { return drag.dragging; }

// One tick of the move timer.
struct DrawerTick {
    bool stopTimer = false;             // the pointer has not moved sideways since the last tick
    int lastCursorX = 0;                // kept for the next tick
    std::optional<DrawerPlace> place;   // empty: the drawer stays where it is
};

// lastCursorX is the pointer's x at the previous tick (0 before the first).
// The drawer follows the pointer's sideways movement since the press, snaps
// shut within five pixels of the panel's left edge and stays put when the
// pointer would take it past either end.
DrawerTick tickDrawer(const DrawerDrag& drag, int lastCursorX, int pointerX, int tp);

}  // namespace lumivane
