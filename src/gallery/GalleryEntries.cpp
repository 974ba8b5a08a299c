/*
 * Merges recent and built-in designs into one list without repeats. Recent ones are added first,
 * so a built-in design used recently keeps its recent place and flag.
 */
#include "gallery/GalleryEntries.h"

#include <algorithm>
#include <filesystem>

#include "gallery/DesignTitle.h"

namespace lumivane {
namespace {

// The same file by two names (a link, "a/../b") is one design.
std::string sameFileKey(const std::string& path) {
    // Weakly canonical also takes a path whose end does not exist; on an error the path as written
    // is the key.
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : canonical.string();
}

}  // namespace

std::vector<GalleryEntry> galleryEntries(const std::vector<std::string>& recent,
                                         const std::vector<std::string>& builtIn) {
    std::vector<GalleryEntry> entries;
    std::vector<std::string> keys;
    const auto add = [&](const std::string& path, bool isRecent) {
        std::string key = sameFileKey(path);
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) return;
        keys.push_back(std::move(key));
        // The entry keeps the path as given, not the resolved key.
        entries.push_back({path, designTitle(path), isRecent});
    };
    for (const std::string& path : recent) add(path, true);
    for (const std::string& path : builtIn) add(path, false);
    return entries;
}

}  // namespace lumivane
