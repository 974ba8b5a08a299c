#pragma once
#include <QElapsedTimer>
#include <QWidget>
#include <functional>

#include "model/ConsoleGeometry.h"
#include "model/WorkingValues.h"
#include "render/DrawProgress.h"

class QLabel;
class QTimer;

namespace lumivane {

// The progress window of a tiled build: a red track with a green fill bar
// over it and "Processing graphics." under them, centred over the console.
// One window serves every build: preparing it stands for creating it afresh.
// It is the progress of the picture window's drawing.
class ProgressWindow : public QWidget, public DrawProgress {
    Q_OBJECT
public:
    // `console` tells where the console stands when the window is prepared.
    ProgressWindow(const WorkingValues& working, std::function<ConsoleGeometry()> console);

    // As newly created: fill bar at its designed width, caption centred,
    // the window centred over the console. Not shown.
    void prepare();
    // Shows the window and lets the window system map and draw it, running
    // no user input, before the build holds the thread: a window never
    // drawn on the screen would take no repaint until the build is over.
    void present();
    // The fill bar for a share of the work done; redrawn on the screen at
    // once, without letting window messages run, whenever its width changes
    // (at most once a frame: a change within a frame of the last waits for
    // the next).
    void setFraction(float fraction);
    // Takes the window away.
    void finish();
    // Takes the window away a moment later, unless a build presents it
    // again first: the builds of a frame drag follow one another, and
    // mapping and unmapping the window for each would cost more than the
    // builds themselves.
    void finishSoon();

    // The fill bar follows the drawing while showProgress is set (fillBarShare).
    void report(float progressFraction) override;
    // A build in the picture window always runs to its end.
    bool stopRequested() const override { return false; }

    int fillWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const WorkingValues& working_;
    std::function<ConsoleGeometry()> console_;
    QWidget* track_;
    QWidget* fill_;
    QLabel* caption_;
    QTimer* lingering_;
    QElapsedTimer sinceBarShown_;  // since the bar was last put on the screen
};

}  // namespace lumivane
