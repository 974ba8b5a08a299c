#include "recent/ui/RecentPlaces.h"

#include "recent/RecentEntry.h"
#include "recent/ui/RecentlyUsedList.h"

namespace lumivane {

RecentPlaces::RecentPlaces(const StoreFiles& files) : folders_(files.settings), recentlyUsed_(files.recentlyUsed) {}

void RecentPlaces::designUsed(const std::string& path) {
    folders_.designUsed(path);
    // Unsaid when it fails: the desktop's list is a convenience of its own.
    if (!recentlyUsed_.empty()) (void)addRecentlyUsed(recentlyUsed_, designEntry(path));
}

std::vector<std::string> RecentPlaces::recentDesigns(std::size_t limit) const {
    return lumivane::recentDesigns(readRecentlyUsed(recentlyUsed_), limit);
}

void RecentPlaces::pictureExported(const std::string& path) { folders_.pictureWritten(path); }

}  // namespace lumivane
