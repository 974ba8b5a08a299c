/*
 * Builds and recognises the names of background pictures, "background-<setting>-<number>.png", and
 * the folder they belong in. Pictures of one setting share a prefix, which newSettingName() keeps
 * unique and earlierPictures() uses to tell old from current. Folder listings are handed in as
 * plain names.
 */
#include "background/BackgroundFolder.h"

#include <algorithm>
#include <filesystem>

#include "files/UserFolders.h"

namespace lumivane {
namespace {

constexpr std::string_view kPrefix = "background-";
constexpr std::string_view kExtension = ".png";

bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The closing dash keeps setting 12 from matching "background-123-0.png".
std::string settingPrefix(const std::string& setting) { return std::string(kPrefix) + setting + "-"; }

}  // namespace

std::string backgroundFolder(const std::optional<std::string>& dataHome, const std::optional<std::string>& home) {
    const std::string base = dataHomeFolder(dataHome, home);
    // Without this check an empty base would yield the relative path "lumivane/backgrounds", under
    // whatever folder is current.
    if (base.empty()) return {};
    return (std::filesystem::path(base) / "lumivane" / "backgrounds").string();
}

std::string newSettingName(std::uint64_t clockMilliseconds, const std::vector<std::string>& folderNames) {
    // Counts up from the clock until no name has the prefix: at 1000, with "background-1000-0.png"
    // present, the result is "1001".
    for (std::uint64_t setting = clockMilliseconds;; ++setting) {
        const std::string prefix = settingPrefix(std::to_string(setting));
        const bool taken = std::any_of(folderNames.begin(), folderNames.end(),
                                       [&](const std::string& name) { return name.starts_with(prefix); });
        if (!taken) return std::to_string(setting);
    }
}

std::string backgroundPictureName(const std::string& setting, std::size_t number) {
    return settingPrefix(setting) + std::to_string(number) + std::string(kExtension);
}

bool isBackgroundPicture(const std::string& name) {
    std::string_view rest = name;
    if (!rest.starts_with(kPrefix) || !rest.ends_with(kExtension)) return false;
    rest.remove_prefix(kPrefix.size());
    rest.remove_suffix(kExtension.size());
    // Splits at the first dash: "12-3" passes, while "12-3-4" fails because "3-4" is not all
    // digits.
    const std::size_t dash = rest.find('-');
    return dash != std::string_view::npos && allDigits(rest.substr(0, dash)) && allDigits(rest.substr(dash + 1));
}

std::vector<std::string> earlierPictures(const std::vector<std::string>& folderNames, const std::string& setting) {
    const std::string current = settingPrefix(setting);
    std::vector<std::string> earlier;
    for (const std::string& name : folderNames) {
        // Names of any other form are left out, so unrelated files in the folder are not listed.
        if (isBackgroundPicture(name) && !name.starts_with(current)) earlier.push_back(name);
    }
    return earlier;
}

}  // namespace lumivane
