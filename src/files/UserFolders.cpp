/*
 * Picks a user's base folder from values the caller passes in; the environment is not read here.
 * The three functions share baseFolder and differ only in the folder under home.
 */
#include "files/UserFolders.h"

#include <filesystem>

namespace lumivane {
namespace {

std::string baseFolder(const std::optional<std::string>& variable, const std::optional<std::string>& home,
                       const char* underHome) {
    // An empty path is not absolute either, so it falls through like a relative one: "cache" with
    // home "/home/u" gives "/home/u/.cache".
    if (variable && std::filesystem::path(*variable).is_absolute()) return *variable;
    if (home && !home->empty()) return (std::filesystem::path(*home) / underHome).string();
    return {};
}

}  // namespace

std::string dataHomeFolder(const std::optional<std::string>& dataHome, const std::optional<std::string>& home) {
    return baseFolder(dataHome, home, ".local/share");
}

std::string configHomeFolder(const std::optional<std::string>& configHome, const std::optional<std::string>& home) {
    return baseFolder(configHome, home, ".config");
}

std::string cacheHomeFolder(const std::optional<std::string>& cacheHome, const std::optional<std::string>& home) {
    return baseFolder(cacheHome, home, ".cache");
}

}  // namespace lumivane
