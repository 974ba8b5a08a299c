#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace lumivane {

// A screen of the desktop in the window system's own pixels: its place on
// the desktop and its size, which is its logical size times its ratio.
struct ScreenArea {
    std::string name;  // the window system's name for it ("HDMI-1")
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    double pixelRatio = 1.0;  // 2 on a screen scaled to 200 %
    bool primary = false;
    friend bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

// The screens in the order the desktops number them when nothing else says
// so: the primary screen first, then the others from left to right and,
// where they stand level, from top to bottom.
std::vector<ScreenArea> inDesktopOrder(std::vector<ScreenArea> screens);

}  // namespace lumivane
