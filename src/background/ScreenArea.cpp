/*
 * Sorts a copy of the screens by a tuple in which `!primary` comes first, because false sorts
 * before true, then x, then y.
 */
#include "background/ScreenArea.h"

#include <algorithm>
#include <tuple>

namespace lumivane {

std::vector<ScreenArea> inDesktopOrder(std::vector<ScreenArea> screens) {
    std::stable_sort(screens.begin(), screens.end(), [](const ScreenArea& a, const ScreenArea& b) {
        return std::tuple(!a.primary, a.x, a.y) < std::tuple(!b.primary, b.x, b.y);
    });
    return screens;
}

}  // namespace lumivane
