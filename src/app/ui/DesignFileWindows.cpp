/*
 * Carries out the steps of the file and picture commands by passing them to live windows. Steps
 * for the picture, the rainbow window, the picker and the remembered places go through
 * WindowOwner, while console redraws go straight to ConsoleWindow. Questions and messages go to a
 * replaceable function when one is set, otherwise to a dialog over the console. WindowOwner makes
 * the picture window on first request, so a step that reaches for it may also create it.
 */
#include "app/ui/DesignFileWindows.h"

#include <QCoreApplication>

#include "app/ui/WindowOwner.h"
#include "console/ui/ConsoleWindow.h"
#include "picture/ui/PictureWindow.h"
#include "platform/Clipboard.h"
#include "picture/ui/ImageFile.h"
#include "designfiles/ui/FileDialogs.h"
#include "platform/widgets/MessageBox.h"

namespace lumivane {

DesignFileWindows::DesignFileWindows(AppState& state, WindowOwner& owner, ConsoleWindow& console)
    : state_(state), owner_(owner), console_(console) {}

// The answer is passed on unchanged, so the caller has to handle an empty optional, whichever side
// gave it.
std::optional<ChosenFile> DesignFileWindows::chooseFile(const FileDialogRequest& request) {
    return fileChooser ? fileChooser(request) : runFileDialog(&console_, request);
}

void DesignFileWindows::closeRainbowWindow() { owner_.closeRainbowWindow(); }

void DesignFileWindows::closeDialogsForLoading() { owner_.closeDialogsForLoading(); }

// Counterpart of closeDialogsForLoading: WindowOwner brings back the dialogs whose open flags are
// set in the working values at this moment, so a load that changes those flags changes what
// reappears.
void DesignFileWindows::reopenDialogsAfterLoading() { owner_.reopenDialogsAfterLoading(); }

void DesignFileWindows::clearPicture() { owner_.pictureWindow().clearPicture(); }

void DesignFileWindows::clearLabels() { owner_.pictureWindow().clearLabels(); }

void DesignFileWindows::refreshConsole() { console_.refreshConsole(); }

void DesignFileWindows::refreshRainbowWindow() { owner_.rainbow().showDesignChoice(); }

void DesignFileWindows::drawPreview() { console_.drawPreviewNow(); }

void DesignFileWindows::placePictureWindow(int left, int top, int width, int height) {
    owner_.pictureWindow().setPlaceTwips(left, top, width, height);
}

void DesignFileWindows::showPictureWindow() { owner_.pictureWindow().showPicture(); }

void DesignFileWindows::buildTiledPicture() { owner_.pictureWindow().buildTiledPicture(); }

void DesignFileWindows::writeSizeReadout() { owner_.pictureWindow().writeSizeReadout(); }

void DesignFileWindows::applyTextItems() { owner_.pictureWindow().applyTextItems(); }

void DesignFileWindows::drawBorders() { owner_.pictureWindow().drawBorders(); }

void DesignFileWindows::printTextItems() { owner_.pictureWindow().printTextItems(); }

void DesignFileWindows::showColorInPalette(RgbColor color) { owner_.picker().markColor(color); }

// Handlers of waiting events run before this returns, so the program's state may have changed in
// the middle of the calling command.
void DesignFileWindows::processEvents() { QCoreApplication::processEvents(); }

std::optional<PictureWindowRect> DesignFileWindows::pictureWindowPlace() {
    // Asked first because pictureWindow() would create the window; a mere question about its place
    // must not do that.
    if (!owner_.hasPictureWindow()) return std::nullopt;
    const PicturePlaceTwips place = owner_.pictureWindow().placeInTwips();
    return PictureWindowRect{static_cast<double>(place.left), static_cast<double>(place.top),
                             static_cast<double>(place.width), static_cast<double>(place.height)};
}

void DesignFileWindows::tell(const QString& message) {
    if (messageShown) {
        messageShown(message);
    } else {
        showStopMessage(&console_, message);
    }
}

void DesignFileWindows::reportFailedStep(const StepFailure& failure) { tell(QString::fromStdString(failure.message())); }

bool DesignFileWindows::askSaveBitmap() { return bitmapQuestion ? bitmapQuestion() : askSaveBitmapQuestion(&console_); }

// The format is fixed to Bmp whatever the path's ending. Nothing is shown on failure; the outcome
// is only in the returned Status.
Status DesignFileWindows::writeBitmap(const std::string& path) {
    return saveImageFile(owner_.pictureWindow().picture(), path, PictureFormat::Bmp);
}

void DesignFileWindows::reportBitmapNotWritten(const std::string& path, const std::string& reason) {
    if (messageShown) {
        messageShown(QString::fromStdString(path + ": " + reason));
    } else {
        showBitmapNotWritten(&console_, QString::fromStdString(path), QString::fromStdString(reason));
    }
}

// The namespace is spelled out because a plain clearClipboard() would find this method and call
// itself without end.
void DesignFileWindows::clearClipboard() { lumivane::clearClipboard(); }

void DesignFileWindows::copyPictureToClipboard() { putImageOnClipboard(owner_.pictureWindow().picture()); }

std::string DesignFileWindows::rememberedDesignFolder() { return owner_.recentPlaces().designFolder(); }

void DesignFileWindows::designFileUsed(const std::string& path) { owner_.recentPlaces().designUsed(path); }

}  // namespace lumivane
