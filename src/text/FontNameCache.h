#pragma once
#include <string>
#include <vector>

namespace lumivane {

// The screen's font names, read by the first font dialog of a run and kept
// until the program ends, so fonts installed meanwhile do not appear. The
// application owns it and hands it to the dialog.
struct FontNameCache {
    std::vector<std::string> names;  // in the order the platform lists them
    bool cached = false;             // set once a dialog's set-up has run to its end
};

}  // namespace lumivane
