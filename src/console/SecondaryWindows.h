#pragma once
#include "console/HelpFile.h"

namespace lumivane {

// What the console asks of the one owner of the program's other windows. The
// owner creates, shows, hides and restores them and keeps their open flags in
// the working values; the console never constructs or orders another window.
class SecondaryWindows {
public:
    virtual ~SecondaryWindows() = default;

    // The colour picker beside the console, created afresh when it was closed.
    virtual void showColorPicker() = 0;
    virtual void hideColorPicker() = 0;
    virtual void pointPickerAt(int target, int index) = 0;
    // A click on the console's colour box `index` (0..2).
    virtual void consoleColorBoxClicked(int index) = 0;

    // The rainbow options just under the "Use Rainbow Colors" box; closing
    // clears rainbowWindowOpen and unloads the window.
    virtual void openRainbowWindow() = 0;
    virtual void closeRainbowWindow() = 0;

    // The help file at the page the request names, the console as owner.
    virtual void showHelp(HelpRequest request) = 0;
    // The About box, blocking the console until it closes.
    virtual void showAboutBox() = 0;

    // The console was minimised: the other windows go, their flags remember
    // which were open. Restored: each window whose flag is set comes back,
    // in the restore order. Closing: every window goes with the console.
    virtual void consoleMinimised() = 0;
    virtual void consoleRestored() = 0;
    virtual void consoleClosing() = 0;
};

}  // namespace lumivane
