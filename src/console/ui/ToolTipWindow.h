#pragma once
#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "console/ToolTipLogic.h"

namespace lumivane {

// What the tip needs to know of the console; the console implements it.
class ToolTipHost {
public:
    virtual ~ToolTipHost() = default;
    // True while the console is the active one of the program's windows.
    virtual bool consoleActive() const = 0;
    // The console's place on the screen, its frame and the twips per pixel.
    virtual ConsoleGeometry consoleGeometry() const = 0;
    // The toolbar's height, twips.
    virtual int toolbarHeight() const = 0;
};

// The tip's half-second timer. The window runs a QTimer of its own;
// tests hand in one whose time they move on themselves.
class ToolTipTimer {
public:
    virtual ~ToolTipTimer() = default;
    virtual void start() = 0;  // counts the full interval afresh, also when already running
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// The tool-tip window: a small borderless window above all others that
// shows a toolbar button's description on a light yellow ground. Arming it
// starts a half-second count; only when the count runs out does the tip
// appear below the pointer, and it follows the pointer at half-second steps
// until the pointer leaves the toolbar.
class ToolTipWindow : public QWidget {
    Q_OBJECT
public:
    using CursorReader = std::function<QPoint()>;  // the pointer on the screen, pixels
    static constexpr int kInterval = 500;           // ms

    // An empty cursor reader reads the real pointer; an empty timer is a
    // QTimer whose ticks run onToolTipTick.
    explicit ToolTipWindow(ToolTipHost& host, CursorReader cursor = {}, std::unique_ptr<ToolTipTimer> timer = {});
    ~ToolTipWindow() override;

    // An empty text hides the tip at once; any other arms it, putting the
    // tip off by another half second. The toolbar's command dispatcher
    // calls it with "" before each command.
    void showToolTip(const std::string& text);

    // One tick of the tip's timer.
    void onToolTipTick();

    const std::string& tipText() const { return tipText_; }
    // The text the tip shows: trimmed, one space each side.
    const QString& shownText() const { return shown_; }
    bool timerActive() const { return timer_->isActive(); }

private:
    class TipPicture;

    ToolTipHost& host_;
    CursorReader cursor_;
    std::unique_ptr<ToolTipTimer> timer_;
    TipPicture* tipPicture_ = nullptr;
    std::string tipText_;
    QString shown_;
};

}  // namespace lumivane
