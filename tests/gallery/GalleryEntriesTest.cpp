// The Designs window's order: the recently used designs, then the built-in ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gallery/GalleryEntries.h"
#include "support/TempFolder.h"

namespace lumivane::test {
namespace {

TEST(GalleryEntries, RecentFirstThenBuiltInEachFileOnce) {
    TempFolder temp("lumivane-gallery");
    std::filesystem::create_directories(temp.path() / "share");
    const std::string sky = temp.path("share/blue-sky.lmv");
    const std::string dusk = temp.path("share/dusk.lmv");
    const std::string mine = temp.path("mine.lmv");
    for (const std::string& file : {sky, dusk, mine}) std::ofstream(file) << "x";
    // The built-in sky, used recently under another spelling of its path.
    const std::string skyAgain = temp.path("share/../share/blue-sky.lmv");
    const std::vector<GalleryEntry> entries = galleryEntries({mine, skyAgain}, {sky, dusk});
    const std::vector<GalleryEntry> expected = {
        {mine, "Mine", true}, {skyAgain, "Blue sky", true}, {dusk, "Dusk", false}};
    EXPECT_EQ(entries, expected);
}

}  // namespace
}  // namespace lumivane::test
