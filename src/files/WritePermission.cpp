/*
 * Judges a file by its mode bits, following symbolic links to the file they lead to.
 */
#include "files/WritePermission.h"

#include <filesystem>

namespace lumivane {

bool markedReadOnly(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A missing file, or one whose status cannot be read, does not count as read-only.
    if (ec || !fs::exists(status)) return false;
    constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (status.permissions() & anyWrite) == fs::perms::none;
}

}  // namespace lumivane
