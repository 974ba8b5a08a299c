/*
 * Answers with the folders loaded once at construction, while each use goes straight to the
 * settings file and leaves that loaded copy alone. Both kinds of use share one writing routine,
 * told by a pointer to member which folder to change, so the other is written back as it was just
 * read.
 */
#include "recent/FolderMemory.h"

#include <filesystem>

namespace lumivane {
namespace {

std::string existingFolder(const std::string& folder) {
    std::error_code ec;
    return !folder.empty() && std::filesystem::is_directory(folder, ec) ? folder : std::string();
}

}  // namespace

// The path is moved before loadSettings reads it from the member, which works because
// settingsFile_ is declared ahead of atStart_.
FolderMemory::FolderMemory(std::string settingsFile)
    : settingsFile_(std::move(settingsFile)), atStart_(loadSettings(settingsFile_)) {}

std::string FolderMemory::designFolder() const { return existingFolder(atStart_.designs); }

std::string FolderMemory::picturesFolder() const { return existingFolder(atStart_.pictures); }

void FolderMemory::designUsed(const std::string& designPath) { remember(&RememberedFolders::designs, designPath); }

void FolderMemory::pictureWritten(const std::string& picturePath) {
    remember(&RememberedFolders::pictures, picturePath);
}

// Read afresh, so that a folder another run of the program wrote meanwhile
// is kept, and written only when this folder differs.
void FolderMemory::remember(std::string RememberedFolders::*which, const std::string& filePath) const {
    if (settingsFile_.empty()) return;
    // A bare file name has an empty parent, which is not storable, so it changes nothing.
    const std::string folder = std::filesystem::path(filePath).parent_path().string();
    if (!isStorableFolder(folder)) return;
    RememberedFolders folders = loadSettings(settingsFile_);
    if (folders.*which == folder) return;
    folders.*which = folder;
    storeSettings(settingsFile_, folders);
}

}  // namespace lumivane
