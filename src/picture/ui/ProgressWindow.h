#pragma once
#include <QRect>
#include <QWidget>
#include <functional>

#include "model/WorkingValues.h"

class QLabel;

namespace lumivane {

// The progress window of a tiled build: a red track with a green fill bar
// over it and "Processing graphics." under them, centred over the console.
// One window serves every build: preparing it stands for creating it afresh.
class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    // consoleFrame gives the console's outer rectangle on the screen, pixels.
    ProgressWindow(const WorkingValues& working, std::function<QRect()> consoleFrame);

    // As newly created: fill bar at its designed width, caption centred,
    // the window centred over the console. Not shown.
    void prepare();
    // The fill bar for a share of the work done; redrawn at once, without
    // letting window messages run, whenever its width changes.
    void setFraction(float fraction);
    // Takes the window away.
    void finish() { hide(); }

    int fillWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const WorkingValues& working_;
    std::function<QRect()> consoleFrame_;
    QWidget* track_;
    QWidget* fill_;
    QLabel* caption_;
};

}  // namespace lumivane
