#pragma once
#include <QSize>
#include <functional>

#include "model/AppState.h"
#include "picture/RebuildLoop.h"
#include "platform/QImageSurface.h"

class QWidget;

namespace lumivane {

class PictureDisplay;
class PicturePrinting;
class ProgressWindow;

// The picture window's resize and rebuild loop: every new size of the
// window clears the picture and builds the tiles anew on the display,
// through the off-screen source surface, with the progress window while
// showProgress is set. A build lets window messages run; RebuildState says
// when a size that comes meanwhile is built.
class PictureRebuild {
public:
    // `writeSizeReadout` writes the window's read-out for a new picture size.
    PictureRebuild(QWidget& window, PictureDisplay& display, AppState& state, ProgressWindow& progress,
                   PicturePrinting& printing, std::function<void()> writeSizeReadout);

    // Puts the display inside the window's sizing border, at the window's inner size.
    void placeDisplay();
    // The source surface at the display's size with the pattern drawn over
    // all of it, as a window just loaded has it.
    void drawWholeSource();
    // The window has a new size: it is built now, or once the build under way lets it.
    void sizeChanged();
    // A hidden window hears of its new size only when shown; the picture follows it now.
    void followWindowSize();
    // Makes the window large enough for its tiles, then draws the pattern
    // tiled across the picture, with the progress window while showProgress is set.
    void buildTiledPicture();

private:
    void resizeSteps();
    void holdScreen(bool hold);
    void enlargeForTiles();
    void on(RebuildEvent event) { loop_ = nextRebuildState(loop_, event); }

    QWidget& window_;
    PictureDisplay& display_;
    AppState& state_;
    ProgressWindow& progress_;
    PicturePrinting& printing_;
    std::function<void()> writeSizeReadout_;
    QImageSurface source_;  // off screen, the display's size
    RebuildState loop_ = RebuildState::Idle;
};

}  // namespace lumivane
