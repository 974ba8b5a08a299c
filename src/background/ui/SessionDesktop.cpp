/*
 * Gives the desktop's slow operations one asynchronous face: bus calls go to bus_, settings
 * commands to tool_, and blocking X and picture work to thread_, with results handed to callbacks.
 * To set a root background, prepareRoot() notes the tiles, makePictures() draws them into a canvas
 * while the pictures are made, and setRoot() shows that canvas. They must come in this order for
 * the canvas to be used; without one, setRoot() reads the picture files back.
 */
#include "background/ui/SessionDesktop.h"

#include "background/ui/RootCanvas.h"
#include "background/ui/RootWindow.h"

namespace lumivane {

SessionDesktop::SessionDesktop(const DesktopLink& link, BackgroundPicturesMaker makePictures, QObject* parent)
    : QObject(parent),
      makePictures_(std::move(makePictures)),
      bus_(link.bus, link.callTimeoutMs, link.portalAnswerTimeoutMs),
      tool_(link.settingsTool, link.settingsEnvironment, link.callTimeoutMs) {}

SessionDesktop::~SessionDesktop() {
    // The thread stops at the next picture's check; its callback is not told.
    if (work_) work_->requestStop();
}

void SessionDesktop::answeringNames(const std::vector<std::string>& wanted,
                                    std::function<void(std::vector<std::string>)> done) {
    bus_.answeringNames(wanted, std::move(done));
}

void SessionDesktop::inspectRoot(const std::string& display, std::function<void(std::optional<RootFacts>)> done) {
    // Both functions hold the result, so it lives until the callback has read it, after the work
    // has written it.
    auto found = std::make_shared<std::optional<RootFacts>>();
    thread_.start([found, display] { *found = inspectRootWindow(display); },
                  [found, done = std::move(done)] { done(std::move(*found)); });
}

void SessionDesktop::settingsKeys(const std::string& schema,
                                  std::function<void(std::optional<std::vector<std::string>>)> done) {
    tool_.keys(schema, std::move(done));
}

void SessionDesktop::prepareRoot(const std::string& display, const std::vector<RootTile>& tiles) {
    rootAsked_ = RootAsked{display, tiles};
    // A canvas left from earlier pictures must not be shown by the next setRoot().
    canvas_.reset();
}

void SessionDesktop::makePictures(const std::vector<PictureJob>& jobs, std::function<void(ExportResult)> done) {
    work_ = std::make_unique<PicturesWork>(jobs.size());
    auto made = std::make_shared<ExportResult>();
    // Made and filled on the pictures' thread, handed to this one once it has ended.
    auto canvas = std::make_shared<std::unique_ptr<RootCanvas>>();
    // The thread works with this plain pointer, so another makePictures() must not replace work_
    // before this run has ended.
    PicturesWork* work = work_.get();
    // The exchange empties rootAsked_: one prepareRoot() serves one run, and a later run without
    // it makes no canvas.
    thread_.start(
        [this, jobs, work, made, canvas, root = std::exchange(rootAsked_, std::nullopt)] {
            PictureRowsSeen seen;
            if (root) {
                std::vector<PictureSizePixels> sizes;
                // The sizes follow the order of the jobs, because a tile names its picture by that
                // index.
                for (const PictureJob& job : jobs) sizes.push_back(job.size);
                *canvas = std::make_unique<RootCanvas>(root->display, root->tiles, sizes);
                // A plain pointer is enough, as the shared holder keeps the canvas alive
                // throughout the run. With no root asked for, `seen` stays empty.
                seen = [drawn = canvas->get()](std::size_t picture, int top, const PixelImageView& rows) {
                    drawn->draw(picture, top, rows);
                };
            }
            *made = makePictures_(jobs, *work, seen);
            // Done on this thread because it waits for the server; show() then finds the drawing
            // finished.
            if (*made && *canvas) (*canvas)->finishDrawing();
        },
        [this, made, canvas, done = std::move(done)] {
            // A pixmap whose pictures were not all written is never shown.
            if (*made) canvas_ = std::move(*canvas);
            // Drops the canvas of a failed run before the callback, which on success already finds
            // canvas_ in place for setRoot().
            canvas->reset();
            done(std::move(*made));
        });
}

// Zero before the first run; afterwards the last run's value stays until the next begins.
float SessionDesktop::picturesDone() const { return work_ ? work_->done() : 0.0f; }

void SessionDesktop::call(const BusCall& call, std::function<void(BusReply)> done) {
    bus_.call(call, std::move(done));
}

void SessionDesktop::callPortal(const BusCall& call, const std::string& requestPath,
                                std::function<void(WayStatus)> done) {
    bus_.callPortal(call, requestPath, std::move(done));
}

void SessionDesktop::runSettings(const std::vector<std::vector<std::string>>& commands,
                                 std::function<void(WayStatus)> done) {
    tool_.run(commands, std::move(done));
}

void SessionDesktop::setRoot(const std::string& display, const std::vector<RootTile>& tiles,
                             const std::vector<std::string>& pictures, std::function<void(WayStatus)> done) {
    auto status = std::make_shared<WayStatus>();
    // Taken out of canvas_, a canvas is shown at most once. It uses the display and tiles given to
    // prepareRoot(), not those passed here, and if showing it fails the files are not tried.
    std::shared_ptr<RootCanvas> canvas = std::move(canvas_);
    thread_.start(
        [status, canvas, display, tiles, pictures] {
            *status = canvas ? canvas->show() : setRootPixmap(display, tiles, pictures);
        },
        [status, done = std::move(done)] { done(std::move(*status)); });
}

std::string SessionDesktop::uniqueBusName() const { return bus_.uniqueName(); }

void SessionDesktop::cancel() {
    // Only picture making is asked to stop; an inspectRoot() or setRoot() already on the thread is
    // left to run.
    if (work_) work_->requestStop();
    bus_.cancel();
    tool_.cancel();
}

}  // namespace lumivane
