/*
 * Turns a design's path into a title by its text alone, without looking at the file.
 */
#include "gallery/DesignTitle.h"

#include "files/FileNames.h"

namespace lumivane {

std::string designTitle(const std::string& path) {
    // Without a "/", npos + 1 wraps to 0 and the whole path is kept.
    std::string title = path.substr(path.find_last_of('/') + 1);
    if (title.size() > 4 && endsWithNoCase(title, ".lmv")) title.resize(title.size() - 4);
    for (char& c : title)
        if (c == '-' || c == '_') c = ' ';
    if (!title.empty() && title[0] >= 'a' && title[0] <= 'z') title[0] = static_cast<char>(title[0] - 'a' + 'A');
    return title;
}

}  // namespace lumivane
