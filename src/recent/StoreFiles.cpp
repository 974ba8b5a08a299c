/*
 * Builds both store paths from three optional folder variables, keeping the environment lookup
 * apart from the path rules, so that these can run on given values.
 */
#include "recent/StoreFiles.h"

#include <cstdlib>
#include <filesystem>

#include "files/UserFolders.h"

namespace lumivane {
namespace {

std::string inFolder(const std::string& folder, const char* name) {
    // Without this test an empty folder would yield the bare name, a path relative to the working
    // directory.
    return folder.empty() ? std::string() : (std::filesystem::path(folder) / name).string();
}

std::optional<std::string> variable(const char* name) {
    // A variable set to nothing stays distinct from an unset one.
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

StoreFiles storeFiles(const std::optional<std::string>& configHome, const std::optional<std::string>& dataHome,
                        const std::optional<std::string>& home) {
    return {inFolder(configHomeFolder(configHome, home), "lumivane/lumivane.conf"),
            inFolder(dataHomeFolder(dataHome, home), "recently-used.xbel")};
}

StoreFiles currentStoreFiles() {
    return storeFiles(variable("XDG_CONFIG_HOME"), variable("XDG_DATA_HOME"), variable("HOME"));
}

}  // namespace lumivane
