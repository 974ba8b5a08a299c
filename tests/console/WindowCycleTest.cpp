#include <gtest/gtest.h>

#include "console/WindowCycle.h"

namespace lumivane {
namespace {

TEST(WindowCycle, TheKeyWalksTheWindowsInAFixedOrderRound) {
    // As the window system lists them; the walk keeps its own order.
    const std::vector<std::string> shown = {"frmPicture", "frmText", "frmColor", "frmMain"};
    struct Case {
        const char* current;
        bool backwards;
        std::size_t next;
    };
    const Case cases[] = {
        {"frmMain", false, 2},     // the picker
        {"frmColor", false, 0},    // the picture
        {"frmPicture", false, 1},  // then the others
        {"frmText", false, 3},     // and round to the console
        {"frmMain", true, 1},
        {"frmColor", true, 3},
        {"elsewhere", false, 3},   // from outside: the first
        {"elsewhere", true, 1},    // going back: the last
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nextWindow(shown, c.current, c.backwards), c.next) << c.current << (c.backwards ? " back" : "");
    }
}

TEST(WindowCycle, ALoneWindowGoesNowhere) {
    EXPECT_EQ(nextWindow({"frmMain"}, "frmMain", false), std::nullopt);
    EXPECT_EQ(nextWindow({}, "frmMain", true), std::nullopt);
    EXPECT_EQ(nextWindow({"frmMain"}, "", false), 0u);
}

}  // namespace
}  // namespace lumivane
