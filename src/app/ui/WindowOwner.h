#pragma once
#include <QPointer>
#include <string>

#include "color/PaletteTable.h"
#include "color/ui/ColorPicker.h"
#include "console/SecondaryWindows.h"
#include "console/ui/HelpViewer.h"
#include "console/ui/RainbowWindow.h"
#include "model/AppState.h"

namespace lumivane {

class ConsoleWindow;

// The one owner of the windows beside the console: it creates, shows, hides
// and restores them, keeps their open flags in the working values and
// connects them to the console, so no window includes another.
class WindowOwner : public QObject, public SecondaryWindows {
    Q_OBJECT
public:
    WindowOwner(AppState& state, const PaletteTable& palette);
    ~WindowOwner() override;

    // The console the windows stand beside; set once, before its start-up.
    void attachConsole(ConsoleWindow& console);

    void showColorPicker() override;
    void hideColorPicker() override;
    void pointPickerAt(int target, int index) override;
    void consoleColorBoxClicked(int index) override;
    void openRainbowWindow() override;
    void closeRainbowWindow() override;
    void showHelp(HelpRequest request) override;
    void showAboutBox() override;
    void consoleMinimised() override;
    void consoleRestored() override;
    void consoleClosing() override;

    // The application's help file, registered at start-up.
    const std::string& helpFile() const { return helpFile_; }
    void setHelpFile(std::string path) { helpFile_ = std::move(path); }

    ColorPicker& picker() { return picker_; }
    RainbowWindow& rainbow() { return rainbow_; }
    HelpDesk& helpDesk() { return help_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppState& state_;
    QPointer<ConsoleWindow> console_;
    ColorPicker picker_;
    RainbowWindow rainbow_;
    HelpDesk help_;
    std::string helpFile_;
};

}  // namespace lumivane
