#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace lumivane {

// A design the Designs window offers.
struct GalleryEntry {
    std::string path;
    std::string title;  // designTitle of the path
    bool recent = false;  // among the recently used designs
    friend bool operator==(const GalleryEntry&, const GalleryEntry&) = default;
};

// How many of the recently used designs the window shows: the designs a
// user comes back to, without pushing the built-in ones far down.
inline constexpr std::size_t kRecentDesignsShown = 12;

// What the Designs window shows, in its order: the recently used designs
// first, the most recent first, as they are what the user comes back to;
// then the built-in designs not among them.
std::vector<GalleryEntry> galleryEntries(const std::vector<std::string>& recent,
                                         const std::vector<std::string>& builtIn);

}  // namespace lumivane
