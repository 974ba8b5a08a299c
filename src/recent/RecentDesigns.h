#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lumivane {

// One entry of the desktop's list of recently used files, as read.
struct RecentBookmark {
    std::string path;  // absolute; empty for an entry that is not a local file
    std::string mimeType;
    std::int64_t modified = 0;  // microseconds since the epoch: designs used within a second stay in order
};

// The designs among the list's entries (the design type, or a name ending in
// .lmv): the most recently used first, each once, only those still there
// as plain files, at most `limit`.
std::vector<std::string> recentDesigns(std::vector<RecentBookmark> entries, std::size_t limit);

}  // namespace lumivane
