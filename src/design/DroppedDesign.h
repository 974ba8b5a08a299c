#pragma once
#include <optional>
#include <string>
#include <vector>

namespace lumivane {

// One item of a drag and drop as the window system hands it over.
struct DroppedItem {
    std::string localPath;  // empty for anything but a local file: a web address, say
    bool folder = false;
};

// The design file a drop brings: the path of its one item, a local file
// (not a folder) whose name ends in ".lmv" in any case. Nothing for any
// other drop: no items, several, a picture, a folder, a remote address.
std::optional<std::string> droppedDesignPath(const std::vector<DroppedItem>& items);

}  // namespace lumivane
