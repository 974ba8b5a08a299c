#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumivane {

// The folder the background pictures are kept in:
// $XDG_DATA_HOME/lumivane/backgrounds, with ~/.local/share standing in for
// an unset (or relative, as the base directory rules say) XDG_DATA_HOME.
// Empty when neither names a folder.
std::string backgroundFolder(const std::optional<std::string>& dataHome, const std::optional<std::string>& home);

// Every setting writes its pictures under names of its own,
// background-<setting>-<n>.png, since a desktop may not load again a file
// whose name it already shows. The setting is a number from the clock in
// milliseconds, taken higher while a picture of that number is in the folder.
std::string newSettingName(std::uint64_t clockMilliseconds, const std::vector<std::string>& folderNames);
std::string backgroundPictureName(const std::string& setting, std::size_t number);

// Whether a file name is one of the background pictures this program writes:
// only those are ever removed from the folder.
bool isBackgroundPicture(const std::string& name);

// The pictures of earlier settings among the folder's file names, to remove
// once `setting` has been set: the program's own pictures only, never
// another file.
std::vector<std::string> earlierPictures(const std::vector<std::string>& folderNames, const std::string& setting);

}  // namespace lumivane
