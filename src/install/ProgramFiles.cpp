/*
 * Works out where the program's own files may stand. The candidate functions take the program
 * folder as an argument and only build paths, in the order to try them, without checking that a
 * file exists.
 */
#include "install/ProgramFiles.h"

#include <filesystem>
#include <system_error>

namespace lumivane {
namespace fs = std::filesystem;
namespace {

std::vector<std::string> besideThenInstalled(const std::string& programFolder, const fs::path& installed,
                                             const std::string& name) {
    const std::string folder = withTrailingSlash(programFolder);
    // For /usr/bin/ and a data file this forms /usr/bin/../share/lumivane/name; normalising works
    // on the text alone, without reading the disk, and leaves /usr/share/lumivane/name.
    const fs::path underPrefix = fs::path(folder) / ".." / installed / name;
    return {folder + name, underPrefix.lexically_normal().string()};
}

}  // namespace

std::optional<std::string> programFolder() {
    std::error_code ec;
    // With ec passed, an unreadable link gives an empty result here instead of an exception.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !program.has_parent_path()) return std::nullopt;
    return withTrailingSlash(program.parent_path().string());
}

std::string withTrailingSlash(std::string folder) {
    if (folder.empty()) return "./";
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::vector<std::string> dataFileCandidates(const std::string& programFolder, const std::string& name) {
    return besideThenInstalled(programFolder, fs::path("share") / "lumivane", name);
}

std::vector<std::string> moduleCandidates(const std::string& programFolder, const std::string& name) {
    return besideThenInstalled(programFolder, fs::path("lib") / "lumivane" / "plugins", name);
}

}  // namespace lumivane
