#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "model/Result.h"

namespace lumivane {

// The folders last used, kept in the settings file from one run to the next;
// empty for none.
struct RememberedFolders {
    std::string designs;   // where a design was last opened or saved
    std::string pictures;  // where a picture was last exported
    friend bool operator==(const RememberedFolders&, const RememberedFolders&) = default;
};

// A folder the settings file can hold: an absolute path without control
// characters, so that it stands on one line of its own.
bool isStorableFolder(std::string_view folder);

// The file's lines "designs=<folder>" and "pictures=<folder>". Any other line
// (no "=", another name, a folder that is not storable) gives nothing, so a
// damaged file still gives what its good lines hold; of two lines with the
// same name the later one counts.
RememberedFolders parseSettings(std::string_view text);
// One line for each folder that is set, designs first.
std::string formatSettings(const RememberedFolders& folders);

// No settings file of this program's comes near this size: a larger one is
// not read at all.
inline constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

// The folders in the file at `path`; none from a file that is missing,
// unreadable, larger than kMaxSettingsBytes or not a plain file (a pipe
// would block the start).
RememberedFolders loadSettings(const std::string& path);

// Writes the folders in place of the file, whole or not at all, making its
// folder when missing, or says why it was not written. A file marked
// read-only is never replaced.
Status storeSettings(const std::string& path, const RememberedFolders& folders);

}  // namespace lumivane
