/*
 * Sorts its own copy of the bookmarks by time, then walks it once, testing type and name before
 * asking the file system about a path.
 */
#include "recent/RecentDesigns.h"

#include <algorithm>
#include <filesystem>

#include "files/FileNames.h"
#include "recent/RecentEntry.h"

namespace lumivane {

std::vector<std::string> recentDesigns(std::vector<RecentBookmark> entries, std::size_t limit) {
    const std::string designType = designEntry({}).mimeType;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RecentBookmark& a, const RecentBookmark& b) { return a.modified > b.modified; });
    std::vector<std::string> designs;
    for (const RecentBookmark& entry : entries) {
        if (designs.size() >= limit) break;
        if (entry.path.empty() || (entry.mimeType != designType && !endsWithNoCase(entry.path, ".lmv"))) continue;
        // Paths match as exact strings; the first one met is the latest use, so later ones add
        // nothing.
        if (std::find(designs.begin(), designs.end(), entry.path) != designs.end()) continue;
        // Takes the error instead of an exception: a path that cannot be examined is skipped.
        std::error_code ec;
        if (std::filesystem::is_regular_file(entry.path, ec)) designs.push_back(entry.path);
    }
    return designs;
}

}  // namespace lumivane
