#pragma once
#include <optional>
#include <string>

namespace lumivane {

// The user's own folders by the base directory rules: $XDG_DATA_HOME,
// $XDG_CONFIG_HOME and $XDG_CACHE_HOME, with ~/.local/share, ~/.config and
// ~/.cache standing in for a variable that is unset, empty or relative (the rules ignore those). Empty
// when neither names a folder.
std::string dataHomeFolder(const std::optional<std::string>& dataHome, const std::optional<std::string>& home);
std::string configHomeFolder(const std::optional<std::string>& configHome, const std::optional<std::string>& home);
std::string cacheHomeFolder(const std::optional<std::string>& cacheHome, const std::optional<std::string>& home);

}  // namespace lumivane
