#pragma once
#include <string>
#include <vector>

#include "model/Result.h"
#include "recent/RecentDesigns.h"
#include "recent/RecentEntry.h"

namespace lumivane {

// Adds the entry to the desktop's list of recently used files at
// `listPath`, an XBEL bookmark file shared with every other program, through
// GLib, which keeps the other programs' entries and the file valid. A list
// that cannot be read or parsed, or one marked read-only, is left exactly as
// it is; a missing one is made, with its folder. Fails when the list was not
// written.
Status addRecentlyUsed(const std::string& listPath, const RecentEntry& entry);

// Every entry of the list at `listPath`, through GLib, with its type and
// when it was last used; nothing when the list is missing, is not a plain
// file or cannot be parsed.
std::vector<RecentBookmark> readRecentlyUsed(const std::string& listPath);

}  // namespace lumivane
