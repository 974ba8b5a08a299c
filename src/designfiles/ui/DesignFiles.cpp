/*
 * Forwards each file command to the free function that does the work, adding the app folder where
 * needed; opening and saving share choices_.
 */
#include "designfiles/ui/DesignFiles.h"

#include "install/AppFolder.h"

namespace lumivane {

DesignFiles::DesignFiles(AppState& state, DesignFileHost& host) : state_(state), host_(host) {}

void DesignFiles::openFile() { lumivane::openFile(state_, choices_, host_, appFolder()); }

void DesignFiles::saveFileAs() { lumivane::saveFileAs(state_, choices_, host_, appFolder()); }

void DesignFiles::openDesignFile(const std::string& path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the title.
    const std::string title = path.substr(path.find_last_of('/') + 1);
    openChosenFile(state_, choices_, host_, {path, title}, appFolder());
}

void DesignFiles::openMadeDesign(const Design& design) { lumivane::openMadeDesign(state_, host_, design); }

void DesignFiles::restoreDesign(const Design& design) { lumivane::restoreDesign(state_, host_, design); }

}  // namespace lumivane
