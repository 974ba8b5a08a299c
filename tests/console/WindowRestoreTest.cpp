/*
 * Checks that the open flags in WorkingValues become a list of windows in one fixed order.
 */
#include <gtest/gtest.h>

#include "console/WindowRestore.h"

namespace lumivane {
namespace {

TEST(WindowRestore, BringsBackExactlyTheFlaggedWindowsInOrder) {
    using W = RestorableWindow;
    WorkingValues w;
    EXPECT_TRUE(windowsToRestore(w).empty());
    w.colorPickerOpen = true;
    w.rainbowWindowOpen = true;
    w.borderDialogOpen = true;
    EXPECT_EQ(windowsToRestore(w), (std::vector<W>{W::Rainbow, W::BorderDialog, W::ColorPicker}));
    // The flags add up: these two join the three set above, and each window takes its fixed
    // position between them, not one at the end.
    w.pictureWindowOpen = true;
    w.textDialogOpen = true;
    EXPECT_EQ(windowsToRestore(w),
              (std::vector<W>{W::Rainbow, W::Picture, W::TextDialog, W::BorderDialog, W::ColorPicker}));
}

}  // namespace
}  // namespace lumivane
