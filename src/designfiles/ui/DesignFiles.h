#pragma once
#include <string>

#include "designfiles/FileCommands.h"
#include "model/AppState.h"

namespace lumivane {

// The one owner of the design's files while the program runs: it holds what
// the Open and Save As dialogs remember, so the toolbar, a design dropped on
// any window, the command line's design and Undo and Redo all bring a design
// in by the same steps, carried out by `host`.
class DesignFiles {
public:
    // The dialogs start the first time in the folder an earlier run
    // remembered, else in the program's folder, where the help file lies.
    DesignFiles(AppState& state, DesignFileHost& host);

    // The toolbar's Open File and Save File as.
    void openFile();
    void saveFileAs();
    // Opens the design at `path` as Open File does with a chosen file: for a
    // design named on the command line or dropped on a window.
    void openDesignFile(const std::string& path);
    // A design the program made (Ctrl+R's by chance), shown as Open File
    // shows a design it has read.
    void openMadeDesign(const Design& design);
    // Undo and Redo: `design` shown as Open File shows a design it has read.
    void restoreDesign(const Design& design);

private:
    AppState& state_;
    DesignFileHost& host_;
    FileDialogChoices choices_;
};

}  // namespace lumivane
