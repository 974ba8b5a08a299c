#include "design/DroppedDesign.h"

#include "files/FileNames.h"

namespace lumivane {

std::optional<std::string> droppedDesignPath(const std::vector<DroppedItem>& items) {
    if (items.size() != 1) return std::nullopt;
    const DroppedItem& item = items.front();
    // A path ends in ".lmv" exactly when its file name does.
    if (item.folder || !endsWithNoCase(item.localPath, ".lmv")) return std::nullopt;
    return item.localPath;
}

}  // namespace lumivane
