/*
 * Lets picture commands act on the program's windows without holding those windows themselves.
 * Each call looks its target up through WindowOwner or uses the console reference, so it works on
 * the window as it is at that moment. Drawing steps run on the picture window, which WindowOwner
 * creates when it is first asked for. Three optional functions, fileChooser, bitmapQuestion and
 * messageShown, take the place of the dialogs when they are set.
 */
#include "app/ui/PictureCommandWindows.h"

#include <QCoreApplication>

#include "app/ui/WindowOwner.h"
#include "console/ui/ConsoleWindow.h"
#include "picture/ui/PictureWindow.h"
#include "platform/Clipboard.h"
#include "picture/ui/ImageFile.h"
#include "designfiles/ui/FileDialogs.h"
#include "platform/widgets/MessageBox.h"

namespace lumivane {

PictureCommandWindows::PictureCommandWindows(AppState& state, WindowOwner& owner, ConsoleWindow& console)
    : state_(state), owner_(owner), console_(console) {}

std::optional<ChosenFile> PictureCommandWindows::chooseFile(const FileDialogRequest& request) {
    return fileChooser ? fileChooser(request) : runFileDialog(&console_, request);
}

// Goes through WindowOwner rather than to the rainbow window itself, because the owner also clears
// rainbowWindowOpen in the working values.
void PictureCommandWindows::closeRainbowWindow() { owner_.closeRainbowWindow(); }

void PictureCommandWindows::closeDialogsForLoading() { owner_.closeDialogsForLoading(); }

void PictureCommandWindows::reopenDialogsAfterLoading() { owner_.reopenDialogsAfterLoading(); }

void PictureCommandWindows::clearPicture() { owner_.pictureWindow().clearPicture(); }

void PictureCommandWindows::clearLabels() { owner_.pictureWindow().clearLabels(); }

void PictureCommandWindows::refreshConsole() { console_.refreshConsole(); }

void PictureCommandWindows::refreshRainbowWindow() { owner_.rainbow().showDesignChoice(); }

void PictureCommandWindows::drawPreview() { console_.drawPreviewNow(); }

void PictureCommandWindows::placePictureWindow(int left, int top, int width, int height) {
    owner_.pictureWindow().setPlaceTwips(left, top, width, height);
}

void PictureCommandWindows::showPictureWindow() { owner_.pictureWindow().showPicture(); }

void PictureCommandWindows::buildTiledPicture() { owner_.pictureWindow().buildTiledPicture(); }

void PictureCommandWindows::writeSizeReadout() { owner_.pictureWindow().writeSizeReadout(); }

void PictureCommandWindows::applyTextItems() { owner_.pictureWindow().applyTextItems(); }

void PictureCommandWindows::drawBorders() { owner_.pictureWindow().drawBorders(); }

void PictureCommandWindows::printTextItems() { owner_.pictureWindow().printTextItems(); }

void PictureCommandWindows::showColorInPalette(RgbColor color) { owner_.picker().markColor(color); }

// Runs waiting events inside the current command, so other handlers may act before the next step;
// don't rely on values read before this call.
void PictureCommandWindows::processEvents() { QCoreApplication::processEvents(); }

// An empty result means that no picture window has been made yet. The check comes before
// pictureWindow(), which would otherwise make one just to report its place.
std::optional<PictureWindowRect> PictureCommandWindows::pictureWindowPlace() {
    if (!owner_.hasPictureWindow()) return std::nullopt;
    const PicturePlaceTwips place = owner_.pictureWindow().placeInTwips();
    return PictureWindowRect{static_cast<double>(place.left), static_cast<double>(place.top),
                             static_cast<double>(place.width), static_cast<double>(place.height)};
}

// Shared way out for plain messages: with messageShown set, no box opens and the call returns as
// soon as that function does.
void PictureCommandWindows::tell(const QString& message) {
    if (messageShown) {
        messageShown(message);
    } else {
        showStopMessage(&console_, message);
    }
}

void PictureCommandWindows::reportStep(const StepFailure& failure) { tell(QString::fromStdString(failure.message())); }

bool PictureCommandWindows::askSaveBitmap() { return bitmapQuestion ? bitmapQuestion() : askSaveBitmapQuestion(&console_); }

// Writes the picture the window holds now, always as Bmp; the caller learns of a failure from the
// Status and must report it itself.
Status PictureCommandWindows::writeBitmap(const std::string& path) {
    return saveImageFile(owner_.pictureWindow().picture(), path, PictureFormat::Bmp);
}

// Doesn't go through tell, because the real box takes the path and the reason as two texts; they
// are joined with a colon just for messageShown.
void PictureCommandWindows::reportBitmapNotWritten(const std::string& path, const std::string& reason) {
    if (messageShown) {
        messageShown(QString::fromStdString(path + ": " + reason));
    } else {
        showBitmapNotWritten(&console_, QString::fromStdString(path), QString::fromStdString(reason));
    }
}

// Qualified so that the free function is called; the bare name would mean this method and recurse.
void PictureCommandWindows::clearClipboard() { lumivane::clearClipboard(); }

void PictureCommandWindows::copyPictureToClipboard() { putImageOnClipboard(owner_.pictureWindow().picture()); }

std::string PictureCommandWindows::rememberedDesignFolder() { return owner_.recentPlaces().designFolder(); }

void PictureCommandWindows::designFileUsed(const std::string& path) { owner_.recentPlaces().designUsed(path); }

}  // namespace lumivane
