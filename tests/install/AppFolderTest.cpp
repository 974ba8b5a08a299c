/*
 * Pins down how folder paths are formed so that a file name can be appended to them directly: the
 * expected folders end in a slash, and an empty one becomes "./". The app folder comes from the
 * running process, while folderOf takes it as an argument and can be checked with a made-up one.
 */
#include "install/AppFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace lumivane {
namespace {

TEST(appFolder, FolderGainsExactlyOneTrailingSlash) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/", "/"},
        {"/opt/lumivane", "/opt/lumivane/"},
        {"/opt/lumivane/", "/opt/lumivane/"},
        {"", "./"},
    };
    for (const auto& [folder, expected] : cases) EXPECT_EQ(withTrailingSlash(folder), expected) << folder;
}

TEST(appFolder, NamesTheRunningProgramsFolder) {
    const std::string folder = appFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    if (folder.size() > 1) {
        // A folder of "/" alone has nothing before its slash, hence the size check.
        EXPECT_NE(folder[folder.size() - 2], '/');
    }
    // Holds only while the test program itself is called lumivane_core_tests, so renaming it means
    // changing this line.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "lumivane_core_tests")) << folder;
}

TEST(folderOf, KeepsThePathUpToItsLastSlashOrFallsBackToTheAppFolder) {
    const std::string app = "/opt/lumivane/";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/home/ann/designs/sky.lmv", "/home/ann/designs/"},
        {"/sky.lmv", "/"},
        {"designs/sky.lmv", "designs/"},
        {"/home/ann/designs/", "/home/ann/designs/"},
        {"a/b\\c.lmv", "a/"},  // a backslash is part of a name here
        {"sky.lmv", app},
        {"", app},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(folderOf(path, app), expected) << path;
}

}  // namespace
}  // namespace lumivane
