#pragma once
#include <QRect>
#include <functional>
#include <optional>

#include "model/ConsoleGeometry.h"
#include "model/WorkingValues.h"
#include "picture/PicturePlace.h"

class QLabel;
class QWidget;

namespace lumivane {

// How the picture window places itself on the screen from a place in twips
// (a design's values), and which place it gives back for a design to store.
class PicturePlacement {
public:
    // `console` tells where the console stands: a place that would leave
    // the window out of reach brings it onto the console's screen.
    PicturePlacement(QWidget& window, const WorkingValues& working, const QLabel& sizeReadout,
                     std::function<ConsoleGeometry()> console)
        : window_(window), working_(working), sizeReadout_(sizeReadout), console_(std::move(console)) {}

    // Puts the window at a place in twips wherever it can be taken hold of
    // there, else brings it onto the screen, always with room for its
    // border and its read-out.
    void place(int left, int top, int width, int height);
    // The place last given while the window still stands where it was put
    // for it, else where it stands.
    PicturePlaceTwips placeInTwips() const;

private:
    QRect availableScreenArea(const QRect& wanted) const;

    QWidget& window_;
    const WorkingValues& working_;
    const QLabel& sizeReadout_;
    std::function<ConsoleGeometry()> console_;
    std::optional<GivenPicturePlace> given_;
};

}  // namespace lumivane
