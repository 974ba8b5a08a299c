#include "recent/StartFolders.h"

#include <filesystem>

namespace lumivane {
namespace {

std::string existingFolder(const std::string& folder) {
    std::error_code ec;
    return !folder.empty() && std::filesystem::is_directory(folder, ec) ? folder : std::string();
}

}  // namespace

StartFolders::StartFolders(std::string settingsFile)
    : settingsFile_(std::move(settingsFile)), atStart_(loadSettings(settingsFile_)) {}

std::string StartFolders::designFolder() const { return existingFolder(atStart_.designs); }

std::string StartFolders::picturesFolder() const { return existingFolder(atStart_.pictures); }

void StartFolders::designUsed(const std::string& designPath) { remember(&RememberedFolders::designs, designPath); }

void StartFolders::pictureWritten(const std::string& picturePath) {
    remember(&RememberedFolders::pictures, picturePath);
}

// Read afresh, so that a folder another run of the program wrote meanwhile
// is kept, and written only when this folder differs.
void StartFolders::remember(std::string RememberedFolders::*which, const std::string& filePath) const {
    if (settingsFile_.empty()) return;
    const std::string folder = std::filesystem::path(filePath).parent_path().string();
    if (!isStorableFolder(folder)) return;
    RememberedFolders folders = loadSettings(settingsFile_);
    if (folders.*which == folder) return;
    folders.*which = folder;
    // Unsaid when it fails: the next run starts in the folder before.
    (void)storeSettings(settingsFile_, folders);
}

}  // namespace lumivane
