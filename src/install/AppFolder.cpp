#include "install/AppFolder.h"

#include <filesystem>

namespace lumivane {
namespace fs = std::filesystem;

std::string appFolder() {
    if (const auto folder = programFolder()) return *folder;
    // Without /proc the program's own folder is unknown; the working folder is the best guess.
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    return withTrailingSlash(ec ? std::string() : current.string());
}

std::string folderOf(const std::string& path, const std::string& appFolder) {
    const std::size_t lastSlash = path.rfind('/');
    if (lastSlash == std::string::npos) return appFolder;
    return path.substr(0, lastSlash + 1);
}

}  // namespace lumivane
