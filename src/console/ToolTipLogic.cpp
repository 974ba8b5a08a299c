/*
 * Works out a toolbar tip's text, size and place from plain values, without touching a window.
 * Pointer positions arrive in screen pixels and are multiplied by the twips per pixel before they
 * meet any twip value.
 */
#include "console/ToolTipLogic.h"

#include "model/Numeric.h"

namespace lumivane {

std::optional<std::string> storedToolTip(int index) {
    if (index < 0 || index >= kToolbarButtonCount) return std::nullopt;
    return std::string(kToolTipTexts[static_cast<std::size_t>(index)]);
}

std::string shownToolTip(std::string_view stored) {
    const std::size_t first = stored.find_first_not_of(' ');
    // Text that is empty or all spaces has nothing to trim and gives just the two padding spaces.
    if (first == std::string_view::npos) return "  ";
    const std::size_t last = stored.find_last_not_of(' ');
    return " " + std::string(stored.substr(first, last - first + 1)) + " ";
}

TipSize tipSize(double textWidthTwips, double textHeightTwips) {
    return {rnd(textWidthTwips), rnd(1.05 * textHeightTwips)};
}

TwipRect tipPlacement(int pointerX, int pointerY, TipSize size, int tp, int tq) {
    // At 15 twips per pixel, a pointer at x 100 and a tip 1000 wide give a left edge of 1500 - 400
    // = 1100.
    const double x = static_cast<double>(pointerX) * tp;
    const double y = static_cast<double>(pointerY) * tq;
    return {rnd(x - 0.4 * size.width), rnd(y + 1.2 * size.height), size.width, size.height};
}

TwipRect toolbarArea(const ConsoleGeometry& console, int toolbarHeight) {
    const int tp = console.scale.perPixelX();
    const int tq = console.scale.perPixelY();
    const long long top = static_cast<long long>(console.outer.top) + static_cast<long long>(console.frameHeight) * tq;
    const long long left = static_cast<long long>(console.outer.left) + 8LL * tp;
    return {saturate32(left), saturate32(top), saturate32(244LL * tp), toolbarHeight};
}

bool pointerInArea(const TwipRect& area, int pointerX, int pointerY, int tp, int tq) {
    // Widened before multiplying, so large coordinates do not overflow an int.
    const long long x = static_cast<long long>(pointerX) * tp;
    const long long y = static_cast<long long>(pointerY) * tq;
    return x >= area.left && x <= static_cast<long long>(area.left) + area.width && y >= area.top &&
           y <= static_cast<long long>(area.top) + area.height;
}

}  // namespace lumivane
