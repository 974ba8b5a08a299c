#pragma once
#include <QString>
#include <functional>

#include "designfiles/FileCommands.h"
#include "model/AppState.h"

class QWidget;

namespace lumivane {

class ConsoleWindow;
class WindowOwner;

// The file and picture commands' steps carried out on the program's windows:
// the picture window, the dialogs, the picker, the console, the file
// dialogs, the message boxes and the clipboard. The questions the user
// answers can be replaced, so window tests answer them without a modal loop.
class DesignFileWindows : public DesignFileHost {
public:
    DesignFileWindows(AppState& state, WindowOwner& owner, ConsoleWindow& console);

    std::optional<ChosenFile> chooseFile(const FileDialogRequest& request) override;
    void closeRainbowWindow() override;
    void closeDialogsForLoading() override;
    void reopenDialogsAfterLoading() override;
    void clearPicture() override;
    void clearLabels() override;
    void refreshConsole() override;
    void refreshRainbowWindow() override;
    void drawPreview() override;
    void placePictureWindow(int left, int top, int width, int height) override;
    void showPictureWindow() override;
    void buildTiledPicture() override;
    void writeSizeReadout() override;
    void applyTextItems() override;
    void drawBorders() override;
    void printTextItems() override;
    void showColorInPalette(RgbColor color) override;
    void processEvents() override;
    std::optional<PictureWindowRect> pictureWindowPlace() override;
    void reportFailedStep(const StepFailure& failure) override;
    bool askSaveBitmap() override;
    Status writeBitmap(const std::string& path) override;
    void reportBitmapNotWritten(const std::string& path, const std::string& reason) override;
    void clearClipboard() override;
    void copyPictureToClipboard() override;
    std::string rememberedDesignFolder() override;
    void designFileUsed(const std::string& path) override;

    // Stand-ins for the user's answers; the real dialogs when unset.
    std::function<std::optional<ChosenFile>(const FileDialogRequest&)> fileChooser;
    std::function<bool()> bitmapQuestion;
    std::function<void(const QString& message)> messageShown;

private:
    void tell(const QString& message);

    AppState& state_;
    WindowOwner& owner_;
    ConsoleWindow& console_;
};

}  // namespace lumivane
