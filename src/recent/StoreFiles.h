#pragma once
#include <optional>
#include <string>

namespace lumivane {

// Where the program keeps what it remembers from one run to the next: its
// settings file, $XDG_CONFIG_HOME/lumivane/lumivane.conf, and the desktop's
// list of recently used files, $XDG_DATA_HOME/recently-used.xbel (with
// ~/.config and ~/.local/share for an unset or relative variable). A path
// is empty when no folder is known for it: nothing is kept there.
struct StoreFiles {
    std::string settings;
    std::string recentlyUsed;
    friend bool operator==(const StoreFiles&, const StoreFiles&) = default;
};

StoreFiles storeFiles(const std::optional<std::string>& configHome, const std::optional<std::string>& dataHome,
                        const std::optional<std::string>& home);

// The same from the running program's environment.
StoreFiles currentStoreFiles();

}  // namespace lumivane
