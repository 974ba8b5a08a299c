#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "recent/StartFolders.h"
#include "recent/StoreFiles.h"

namespace lumivane {

// What the program remembers from one run to the next: the folders the
// design and picture dialogs start in, and the designs opened and saved,
// which join the desktop's recently used files. Nothing it fails to read or
// write is ever reported. Made without files it remembers nothing.
class RecentPlaces {
public:
    RecentPlaces() = default;
    explicit RecentPlaces(const StoreFiles& files);

    // The folders remembered from an earlier run while they exist, else empty.
    std::string designFolder() const { return folders_.designFolder(); }
    std::string picturesFolder() const { return folders_.picturesFolder(); }

    // A design read or written at `path`, a picture exported to `path`.
    void designUsed(const std::string& path);
    void pictureExported(const std::string& path);
    // The designs among the desktop's recently used files, the most recent
    // first, at most `limit`.
    std::vector<std::string> recentDesigns(std::size_t limit) const;

private:
    StartFolders folders_;
    std::string recentlyUsed_;
};

}  // namespace lumivane
