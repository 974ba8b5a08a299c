#pragma once
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <array>
#include <functional>
#include <memory>

#include "console/ConsoleLayout.h"

class QLabel;
class QMouseEvent;

namespace lumivane {

class PictureBox;
class ToolTipHost;
class ToolTipTimer;
class ToolTipWindow;

// The console's toolbar: the strip along its top edge with the ten
// picture buttons. A button looks pressed while a mouse
// button is down on it and released again when it comes up; a left click
// then reports the button's index to the console's command dispatcher.
// Resting on a button shows its tool tip; the bare strip takes it away.
// Tab reaches each button, and Space or Enter press the one it is on.
class ConsoleToolbar : public QObject {
    Q_OBJECT
public:
    using PointerReader = std::function<QPoint()>;  // the pointer on the screen, pixels

    ConsoleToolbar(QWidget& console, ToolTipHost& host, PointerReader pointer);
    ~ConsoleToolbar() override;

    // Places the strip (pixels of the console) with its buttons, draws its
    // raised edge and gives every button its released look.
    void layOut(const QRect& strip, const std::array<int, kToolbarButtonCount>& buttonLefts);

    // The first steps of every command: stop the tip's timer and hide the tip.
    void takeToolTipAway();

    // The tool-tip window, created on first use.
    ToolTipWindow& toolTip();
    // The timer the tip window will run in place of its own QTimer; only
    // before the tip's first use (tests move its time by hand).
    void setToolTipTimer(std::unique_ptr<ToolTipTimer> timer);

    PictureBox& strip() const { return *toolbarStrip_; }
    QLabel& button(int index) const { return *buttons_[static_cast<std::size_t>(index)]; }

signals:
    // A click on button `index`: a left press and release on the button, or
    // Space or Enter while it has the keyboard.
    void clicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int buttonIndexOf(const QObject* object) const;
    void buttonPressed(int index, const QMouseEvent& event);
    void buttonReleased(int index, const QMouseEvent& event);
    void showLook(int index, bool pressed);
    void drawStripEdge();

    ToolTipHost& host_;
    PointerReader pointer_;
    std::unique_ptr<ToolTipTimer> pendingTimer_;
    std::unique_ptr<ToolTipWindow> tip_;

    PictureBox* toolbarStrip_ = nullptr;
    std::array<QLabel*, kToolbarButtonCount> buttons_{};
    // The released and pressed looks each button takes in turn.
    std::array<QPixmap, kToolbarButtonCount> releasedFaces_{};
    std::array<QPixmap, kToolbarButtonCount> pressedFaces_{};
    int leftPressedOn_ = -1;  // the button a left press went down on, until its release
};

}  // namespace lumivane
