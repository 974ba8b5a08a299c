#pragma once
#include <string>

#include "designfiles/FileCommands.h"
#include "help/HelpFile.h"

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

    // The text dialog (Add Text): opening sets textDialogOpen and shows it,
    // modeless. Opening a design file closes an open dialog while it reads
    // and shows it again afterwards with the new design's texts; the flag
    // keeps its value throughout.
    virtual void openTextDialog() = 0;
    virtual void closeTextDialog() = 0;
    virtual void reopenTextDialog() = 0;

    // The help file at the page the request names, the console as owner.
    virtual void showHelp(HelpRequest request) = 0;
    // The About box, blocking the console until it closes.
    virtual void showAboutBox() = 0;

    // The tiled picture built afresh in the picture window, which is
    // created on first use and not shown by this.
    virtual void buildTiledPicture() = 0;

    // The console was minimised: the other windows go, their flags remember
    // which were open. Restored: each window whose flag is set comes back,
    // in the restore order. Closing: every window goes with the console.
    // Add Borders: borderDialogOpen set, the dialog shown without blocking.
    virtual void openBorderDialog() = 0;
    // Where Copy and Show carry out their steps.
    virtual DesignFileHost& designFileWindows() = 0;
    // Open File, Save File as and a design dropped on the console, run by
    // the one owner of the design's files.
    virtual void openFile() = 0;
    virtual void saveFileAs() = 0;
    virtual void openDesignFile(const std::string& path) = 0;
    // Export Picture: the picture written as PNG or BMP at a size the user
    // chooses, its dialog over the console.
    virtual void exportPicture() = 0;
    // Set as Desktop Background: the design made into a picture for each
    // screen and handed to the desktop, its progress and message over the console.
    virtual void setDesktopBackground() = 0;
    // The Designs window: the recently used and built-in designs, to open or
    // set as the background; it blocks no window.
    virtual void openDesignsWindow() = 0;
    // A design by chance becomes the design, as an opened file does: one
    // change for Undo.
    virtual void makeChanceDesign() = 0;

    // The console's start-up is done: the design's changes count from here.
    virtual void consoleStarted() = 0;
    virtual void consoleMinimised() = 0;
    virtual void consoleRestored() = 0;
    virtual void consoleClosing() = 0;
};

}  // namespace lumivane
