/*
 * Finds the built-in designs in two steps: builtInDesignFolders lists the folders to look in, and
 * builtInDesigns reads them in the order given. That order is the precedence, as the first folder
 * holding a name wins. A listed folder need not exist.
 */
#include "gallery/DesignFolders.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "files/FileNames.h"
#include "install/ProgramFiles.h"

namespace lumivane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDesignsUnderShare = "lumivane/designs";

// Empty parts are kept: "/a::/b" gives "/a", "" and "/b". The caller drops them, as they are not
// absolute.
std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // With "<=" a list ending in ":" still yields its last, empty part; after the last part start
    // is size + 1, which ends the loop.
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        parts.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool isDesignName(const std::string& name) { return name.size() > 4 && endsWithNoCase(name, ".lmv"); }

}  // namespace

std::vector<std::string> builtInDesignFolders(const std::string& programFolder,
                                              const std::optional<std::string>& dataDirs) {
    std::vector<std::string> folders;
    const auto add = [&folders](const std::string& folder) {
        const std::string slashed = withTrailingSlash(folder);
        if (std::find(folders.begin(), folders.end(), slashed) == folders.end()) folders.push_back(slashed);
    };
    // As the help file is found: beside the program, then under its prefix.
    for (const std::string& beside : dataFileCandidates(programFolder, "designs")) add(beside);
    std::vector<std::string> shares = split(dataDirs && !dataDirs->empty() ? *dataDirs : "/usr/local/share:/usr/share");
    for (const std::string& share : shares) {
        if (!fs::path(share).is_absolute()) continue;
        // Normalized so that "/usr/share/" and "/usr//share" give the same text, which is what add
        // compares; links are not resolved.
        add((fs::path(share) / kDesignsUnderShare).lexically_normal().string());
    }
    return folders;
}

std::vector<std::string> builtInDesigns(const std::vector<std::string>& folders) {
    std::vector<std::string> designs;
    std::set<std::string> seen;
    for (const std::string& folder : folders) {
        std::vector<std::string> names;
        std::error_code ec;
        // The error_code forms do not throw: a failed step ends this folder's loop, and the names
        // read before it are kept.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code typeError;
            const std::string name = it->path().filename().string();
            if (isDesignName(name) && it->is_regular_file(typeError)) names.push_back(name);
        }
        // A directory is read in no particular order. Sorting goes by bytes, so capitals come
        // before small letters.
        std::sort(names.begin(), names.end());
        for (const std::string& name : names)
            if (seen.insert(name).second) designs.push_back(withTrailingSlash(folder) + name);
    }
    return designs;
}

}  // namespace lumivane
