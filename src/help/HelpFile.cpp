/*
 * Picks the help file from an ordered list of places and turns a help request into an anchor
 * inside it.
 */
#include "help/HelpFile.h"

#include <filesystem>

#include "install/AppFolder.h"

namespace lumivane {
namespace fs = std::filesystem;

std::vector<std::string> helpFileCandidates(const std::string& appFolder) {
    return dataFileCandidates(appFolder, kHelpFileName);
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string helpFilePath() { return helpFilePath(appFolder()); }

std::string helpFilePath(const std::string& appFolder, const FileProbe& exists) {
    const std::vector<std::string> candidates = helpFileCandidates(appFolder);
    for (const std::string& path : candidates)
        if (exists && exists(path)) return path;
    // The list must hold at least one path, since front() on an empty vector is undefined.
    return candidates.front();
}

std::string helpAnchor(HelpRequest request) {
    // Topic 10 gives "topic10"; for other commands the data is ignored.
    if (request.command == HelpCommand::Context) return "topic" + std::to_string(request.data);
    return "contents";
}

}  // namespace lumivane
