// Where the built-in designs are found, and which files there are designs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gallery/DesignFolders.h"
#include "support/TempFolder.h"

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

TEST(DesignFolders, BesideTheProgramThenItsPrefixThenEachDataFolder) {
    struct Case {
        std::optional<std::string> dataDirs;
        std::vector<std::string> folders;
    };
    const Case cases[] = {
        {std::nullopt,
         {"/opt/lv/bin/designs/", "/opt/lv/share/lumivane/designs/", "/usr/local/share/lumivane/designs/",
          "/usr/share/lumivane/designs/"}},
        {"",
         {"/opt/lv/bin/designs/", "/opt/lv/share/lumivane/designs/", "/usr/local/share/lumivane/designs/",
          "/usr/share/lumivane/designs/"}},
        // A relative entry is passed over, one named twice listed once.
        {"/opt/lv/share:relative/share:/usr/share/:/usr/share",
         {"/opt/lv/bin/designs/", "/opt/lv/share/lumivane/designs/", "/usr/share/lumivane/designs/"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(builtInDesignFolders("/opt/lv/bin/", c.dataDirs), c.folders) << c.dataDirs.value_or("(unset)");
}

// Sorted by name in each folder; a name found earlier hides the same name
// later; other files, sub-folders and missing folders give nothing.
TEST(DesignFolders, DesignFilesOfEachFolderOnceByName) {
    TempFolder temp("lumivane-design-folders");
    const fs::path first = temp.path() / "first";
    const fs::path second = temp.path() / "second";
    fs::create_directories(first / "sub.lmv");
    fs::create_directories(second);
    for (const fs::path& file : {first / "b-sky.lmv", first / "a-sea.LMV", first / "notes.txt", second / "b-sky.lmv",
                                 second / "c-dusk.lmv"})
        std::ofstream(file) << "x";
    const std::vector<std::string> designs =
        builtInDesigns({first.string(), (temp.path() / "missing").string(), second.string() + "/"});
    const std::vector<std::string> expected = {(first / "a-sea.LMV").string(), (first / "b-sky.lmv").string(),
                                               (second / "c-dusk.lmv").string()};
    EXPECT_EQ(designs, expected);
    EXPECT_TRUE(builtInDesigns({}).empty());
}

}  // namespace
}  // namespace lumivane::test
