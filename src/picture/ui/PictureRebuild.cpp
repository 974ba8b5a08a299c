#include "picture/ui/PictureRebuild.h"

#include <QCoreApplication>
#include <QWidget>

#include "model/Numeric.h"
#include "picture/PicturePlace.h"
#include "picture/TileBuild.h"
#include "picture/ui/PictureDisplay.h"
#include "picture/ui/PicturePrinting.h"
#include "picture/ui/ProgressWindow.h"
#include "platform/widgets/Hourglass.h"
#include "raster/ParallelWork.h"
#include "render/Renderers.h"

namespace lumivane {
namespace {

QSize innerSizeFor(QSize outer) {
    const PictureSizePixels inner = pictureInnerPixels({outer.width(), outer.height()});
    return {inner.width, inner.height};
}

}  // namespace

PictureRebuild::PictureRebuild(QWidget& window, PictureDisplay& display, AppState& state, ProgressWindow& progress,
                               PicturePrinting& printing, std::function<void()> writeSizeReadout)
    : window_(window), display_(display), state_(state), progress_(progress), printing_(printing),
      writeSizeReadout_(std::move(writeSizeReadout)), source_(1, 1, {}, PenStyle::InsideSolid) {
    // Every processor draws, fills and copies bands of the picture's rows.
    source_.setThreads(hardwareThreads());
}

void PictureRebuild::placeDisplay() {
    display_.place(QRect(QPoint(kPictureSizingBorder, kPictureSizingBorder), innerSizeFor(window_.size())));
}

void PictureRebuild::drawWholeSource() {
    source_.resize(display_.surface().scaleWidth(), display_.surface().scaleHeight());
    DrawContext ctx{source_, state_.design, state_.working};
    drawPattern(ctx, 0, 0, clampToInt16(source_.scaleWidth()), clampToInt16(source_.scaleHeight()));
}

void PictureRebuild::followWindowSize() {
    if (display_.size() != innerSizeFor(window_.size())) sizeChanged();
}

// A size that arrives while a rebuild runs is not built on its own: the
// running rebuild goes round once more at the newest size.
void PictureRebuild::sizeChanged() {
    const bool starts = sizeStartsLoop(loop_);
    on(RebuildEvent::SizeArrived);
    if (!starts) return;
    do {
        on(RebuildEvent::RoundBegins);
        resizeSteps();
    } while (newerSizeWaiting(loop_));
    on(RebuildEvent::LoopEnds);
}

void PictureRebuild::resizeSteps() {
    WorkingValues& w = state_.working;
    // The new size clears the picture; the screen keeps the last one until the tiles are in.
    holdScreen(true);
    placeDisplay();
    const QImageSurface& shown = display_.surface();
    if (source_.scaleWidth() != shown.scaleWidth() || source_.scaleHeight() != shown.scaleHeight())
        source_.resize(shown.scaleWidth(), shown.scaleHeight());
    writeSizeReadout_();
    w.pictureScaleWidth = clampToInt16(display_.surface().scaleWidth());
    w.pictureScaleHeight = clampToInt16(display_.surface().scaleHeight());
    QCoreApplication::processEvents();
    // A newer size came meanwhile: this one is stale, the loop builds that
    // one, and the screen keeps the last picture until then.
    if (newerSizeWaiting(loop_)) return;
    buildTiledPicture();
    if (loop_ == RebuildState::RoundLeft) return;
    holdScreen(false);
    QCoreApplication::processEvents();
    if (!w.loadingDesign) printing_.drawBorders();
    // Governs the next build, not the one just made.
    w.showProgress = w.progressOnResize;
}

// While held the window is not painted at all, so the window system is not
// sent a whole window of pixels that the new picture replaces a moment later.
void PictureRebuild::holdScreen(bool hold) {
    display_.holdPainting(hold);
    window_.setUpdatesEnabled(!hold);
}

void PictureRebuild::enlargeForTiles() {
    const PictureSizePixels outer{window_.width(), window_.height()};
    const PictureSizePixels grown = outerGrownForTiles(outer, state_.design, state_.working);
    if (grown == outer) return;
    window_.resize(grown.width, grown.height);
    // A visible window has run its resize handling by now; a hidden one runs it here.
    followWindowSize();
}

void PictureRebuild::buildTiledPicture() {
    Hourglass hourglass;
    enlargeForTiles();
    progress_.prepare();
    if (state_.working.showProgress) {
        // A size that arrives while the progress window goes up is built
        // after this build, not inside it.
        on(RebuildEvent::ProgressShowing);
        progress_.present();
        on(RebuildEvent::ProgressShown);
        // A newer size came meanwhile: the resize under way builds that one instead.
        if (newerSizeWaiting(loop_)) {
            progress_.finishSoon();
            on(RebuildEvent::BuildLeft);
            return;
        }
    }
    const WorkingValues& w = state_.working;
    buildTiles(source_, display_.surface(), state_, {w.pictureScaleWidth, w.pictureScaleHeight}, &progress_);
    display_.update();
    QCoreApplication::processEvents();
    // A resize's build may be one step of a frame drag: the window stays up
    // for the next step rather than leaving and coming back.
    if (inRebuildLoop(loop_)) {
        progress_.finishSoon();
    } else {
        progress_.finish();
    }
    if (sizeWaitingOutsideLoop(loop_)) sizeChanged();
}

}  // namespace lumivane
