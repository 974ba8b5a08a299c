#pragma once
#include <QObject>
#include <QPoint>
#include <array>
#include <functional>

#include "console/ConsoleLayout.h"
#include "console/DrawerMotion.h"
#include "model/PatternKind.h"
#include "model/WorkingValues.h"

class QRadioButton;
class QTimer;

namespace lumivane {

class PictureBox;

// The console's controls that make up the pattern drawer.
struct DrawerControls {
    PictureBox* back = nullptr;       // the panel behind, with options 6 to 11
    PictureBox* drawer = nullptr;     // the drawer, with options 0 to 5 and the arrows
    PictureBox* shutArrow = nullptr;  // in the drawer's top-left corner
    PictureBox* openArrow = nullptr;  // in its top-right corner
    std::array<QRadioButton*, patternKindCount> options{};
};

// The sliding pattern drawer: the open arrow pushes it to the right edge so
// that the options behind it can be reached, the shut arrow brings it back,
// and dragging it makes it follow the pointer sideways. Mouse moves only
// start and stop the move timer; each 15 ms tick reads the pointer and places the
// drawer. Only the drawer's left edge and width change. The drawer key opens
// and shuts it, and Tab onto an option it hides moves it out of the way.
class PatternDrawer : public QObject {
    Q_OBJECT
public:
    using PointerReader = std::function<QPoint()>;  // the pointer on the screen, pixels
    using ConsoleReader = std::function<ConsoleGeometry()>;  // where the console stands now
    static constexpr int kMoveInterval = 15;         // ms

    // `layout` is the console's, kept up to date by it.
    PatternDrawer(QWidget& console, const WorkingValues& working, const ConsoleLayout& layout,
                  const DrawerControls& controls, PointerReader pointer, ConsoleReader consoleGeometry);

    // After the console is laid out: draws the arrows; the drawer stands shut.
    void laidOut();

    void shutArrowClicked();
    void openArrowClicked();
    // The drawer key: open when shut, shut when not.
    void toggle();
    // Whether the drawer stands where the layout puts it shut.
    bool isShut() const;
    // One tick of the move timer.
    void onDrawerTick();

    bool dragging() const { return drag_.dragging; }
    bool timerActive() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressed();
    void movedOverDrawer();
    void movedOverOption();
    void released();
    void optionFocused(const QObject* option);
    void runTimer(bool run);
    void moveTo(const DrawerPlace& place);
    void drawArrow(PictureBox& arrow, bool pointsRight);
    int tp() const;
    int tq() const;

    QWidget& console_;
    const WorkingValues& working_;
    const ConsoleLayout& layout_;
    DrawerControls controls_;
    PointerReader pointer_;
    ConsoleReader consoleGeometry_;
    QTimer* drawerTimer_ = nullptr;
    DrawerDrag drag_;
    int drawerLeft_ = 0;   // twips in the console
    int lastCursorX_ = 0;  // the pointer's x at the previous tick, kept across drags
};

}  // namespace lumivane
