#pragma once
#include <cstdint>
#include <optional>

#include "text/LowerTextCopy.h"
#include "text/TextTabs.h"

namespace lumivane {

// What the text dialog keeps for as long as the program runs, also while it
// is closed. The application owns it and hands it to the dialog.
struct TextDialogValues {
    int tabCount = countTabs(kTextTabCaptions);
    std::int32_t tabWidth = 0;   // pixels, worked out by each drawing of the tabs
    std::int32_t tabMouseX = 0;  // the pointer's last place over the tab strip, pixels
    std::int32_t tabMouseY = 0;
    std::optional<TextItem> lowerTextUndo;  // empty until Highlight or Shadow
};

}  // namespace lumivane
