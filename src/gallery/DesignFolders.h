#pragma once
#include <optional>
#include <string>
#include <vector>

namespace lumivane {

// The folders the built-in designs come from, in the order they are looked
// at, each with one trailing "/": beside the program (designs/, which a
// build folder links to the source tree's data/designs/), the program's own
// prefix (../share/lumivane/designs/), then share/lumivane/designs/ under
// each folder of $XDG_DATA_DIRS (/usr/local/share/ and /usr/share/ when it
// is unset or empty; relative entries are passed over, as the base
// directory rules say). A folder named twice is listed once.
std::vector<std::string> builtInDesignFolders(const std::string& programFolder,
                                              const std::optional<std::string>& dataDirs);

// The design files (ending in .lmv, any case) in those folders, by name
// within each folder; a name found in an earlier folder hides the same name
// in a later one, so a design installed twice shows once. A folder that is
// missing or cannot be read gives nothing.
std::vector<std::string> builtInDesigns(const std::vector<std::string>& folders);

}  // namespace lumivane
