#include "document/AppFolder.h"

#include <filesystem>

namespace lumivane {
namespace fs = std::filesystem;

std::string appFolder() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && program.has_parent_path()) return withTrailingSlash(program.parent_path().string());
    // Without /proc the program's own folder is unknown; the working folder is the best guess.
    const fs::path current = fs::current_path(ec);
    return withTrailingSlash(ec ? std::string() : current.string());
}

std::string withTrailingSlash(std::string folder) {
    if (folder.empty()) return "./";
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::string folderOf(const std::string& path, const std::string& appFolder) {
    const std::size_t lastSlash = path.rfind('/');
    if (lastSlash == std::string::npos) return appFolder;
    return path.substr(0, lastSlash + 1);
}

}  // namespace lumivane
