/*
 * Turns the open flags into a list of windows, leaving the flags unchanged. The order of the tests
 * is the order of the list, which is empty when no flag is set.
 */
#include "console/WindowRestore.h"

namespace lumivane {

std::vector<RestorableWindow> windowsToRestore(const WorkingValues& w) {
    std::vector<RestorableWindow> windows;
    if (w.rainbowWindowOpen) windows.push_back(RestorableWindow::Rainbow);
    if (w.pictureWindowOpen) windows.push_back(RestorableWindow::Picture);
    if (w.textDialogOpen) windows.push_back(RestorableWindow::TextDialog);
    if (w.borderDialogOpen) windows.push_back(RestorableWindow::BorderDialog);
    if (w.colorPickerOpen) windows.push_back(RestorableWindow::ColorPicker);
    return windows;
}

}  // namespace lumivane
