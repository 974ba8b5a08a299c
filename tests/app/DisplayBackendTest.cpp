// Which Qt platform the program starts on, from the session's variables.
#include "app/DisplayBackend.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(DisplayBackend, WaylandWithXWaylandStartsOnX11UnlessTheUserChose) {
    using V = std::optional<std::string>;
    struct Case { V wayland; V display; V platform; V expected; };
    const Case cases[] = {
        // Wayland with XWayland beside it, nothing chosen: X11 first, so the
        // windows stand where the program puts them.
        {"wayland-0", ":0", std::nullopt, "xcb;wayland"},
        // The user's choice stands, whichever it is.
        {"wayland-0", ":0", "wayland", std::nullopt},
        {"wayland-0", ":0", "offscreen", std::nullopt},
        // Wayland alone: there is no X server to go to.
        {"wayland-0", std::nullopt, std::nullopt, std::nullopt},
        // An X11 session: Qt's own choice is X11 already.
        {std::nullopt, ":0", std::nullopt, std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        // Empty values count as unset, as they do for Qt.
        {"wayland-0", ":0", "", "xcb;wayland"},
        {"", ":0", std::nullopt, std::nullopt},
        {"wayland-0", "", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseDisplayBackend({c.wayland, c.display, c.platform}), c.expected)
            << "WAYLAND_DISPLAY=" << c.wayland.value_or("(unset)") << " DISPLAY=" << c.display.value_or("(unset)")
            << " QT_QPA_PLATFORM=" << c.platform.value_or("(unset)");
    }
}

// --set-background falls back to the offscreen platform, where it finds no
// screen and says so, instead of Qt's abort for a display that does not answer.
TEST(DisplayBackend, SetBackgroundTriesTheSessionsDisplaysThenOffscreen) {
    using V = std::optional<std::string>;
    struct Case { V wayland; V display; V platform; const char* expected; };
    const Case cases[] = {
        {"wayland-0", ":0", std::nullopt, "xcb;wayland;offscreen"},
        {std::nullopt, ":0", std::nullopt, "xcb;offscreen"},
        {"wayland-0", std::nullopt, std::nullopt, "wayland;offscreen"},
        {std::nullopt, std::nullopt, std::nullopt, "offscreen"},
        {"", "", "", "offscreen"},
        {"wayland-0", ":0", "xcb", "xcb"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(backgroundPlatforms({c.wayland, c.display, c.platform}), c.expected)
            << "WAYLAND_DISPLAY=" << c.wayland.value_or("(unset)") << " DISPLAY=" << c.display.value_or("(unset)")
            << " QT_QPA_PLATFORM=" << c.platform.value_or("(unset)");
    }
}

}  // namespace
}  // namespace lumivane
