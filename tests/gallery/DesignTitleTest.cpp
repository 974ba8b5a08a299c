// The names the Designs window shows under its thumbnails.
#include <gtest/gtest.h>

#include "gallery/DesignTitle.h"

namespace lumivane {
namespace {

TEST(DesignTitle, FileNameWithoutEndingDashesAsSpacesFirstLetterCapital) {
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/share/lumivane/designs/warm-dusk.lmv", "Warm dusk"},
        {"sea_glass.LMV", "Sea glass"},
        {"/a/b/Northern-Lights-2.lmv", "Northern Lights 2"},
        {"already Fine.lmv", "Already Fine"},
        {"/a/b/.lmv", ".lmv"},     // nothing before the ending: the name stays
        {"/a/b/notes.txt", "Notes.txt"},  // only .lmv is taken off
        {"/a/1st-try.lmv", "1st try"},
        {"/a/élan.lmv", "élan"},    // letters beyond ASCII stay as written
    };
    for (const auto& [path, title] : cases) EXPECT_EQ(designTitle(path), title) << path;
}

}  // namespace
}  // namespace lumivane
