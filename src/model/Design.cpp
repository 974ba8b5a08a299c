#include "model/Design.h"

namespace lumivane {

std::array<TextItem, textItemCount> Design::defaultTextItems() {
    // Items 0..7 stand at x 40 down the left; item 8 + k sits 8 pixels below item k at x 220.
    static constexpr std::array<std::int16_t, 8> upperY = {4, 24, 48, 68, 92, 112, 136, 156};
    std::array<TextItem, textItemCount> items{};
    for (int k = 0; k < 8; ++k) {
        items[k].x = 40;
        items[k].y = upperY[k];
        items[k + 8].x = 220;
        items[k + 8].y = static_cast<std::int16_t>(upperY[k] + 8);
    }
    return items;
}

}  // namespace lumivane
