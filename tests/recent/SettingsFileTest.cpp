// The settings file's lines: what a good line gives, what a damaged one
// does not, and the file read bounded and written whole.
#include "recent/SettingsFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace lumivane {
namespace {

namespace fs = std::filesystem;
using test::readBytes;

TEST(SettingsFile, GoodLinesGiveTheirFoldersEveryOtherLineNothing) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        RememberedFolders folders;
    } cases[] = {
        {"designs=/home/ann/designs\npictures=/home/ann/Pictures\n", {"/home/ann/designs", "/home/ann/Pictures"}},
        {"pictures=/p", {"", "/p"}},
        {"designs=/a b/=c/zoë\n", {"/a b/=c/zoë", ""}},
        {"designs=/\n", {"/", ""}},
        // The later of two lines counts.
        {"designs=/a\ndesigns=/b\n", {"/b", ""}},
        // No "=", no name, another name, a space before the name.
        {"designs\n=/a\nDesigns=/a\n designs=/a\nfolder=/a\n", {}},
        // Not an absolute folder.
        {"designs=a/b\npictures=\ndesigns= /a\n", {}},
        // Control characters, a carriage return among them.
        {"designs=/a\tb\npictures=/p\r\ndesigns=/a\x7f\n", {}},
        // Binary junk around a good line.
        {"\x89PNG\r\n\x1a\n\0\0designs=/x\n\xff\xfe\npictures=/ok\n"s, {"", "/ok"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseSettings(c.text), c.folders) << c.text;
}

TEST(SettingsFile, FormattedFoldersReadBackAsTheyWere) {
    EXPECT_EQ(formatSettings({"/a", "/b c"}), "designs=/a\npictures=/b c\n");
    EXPECT_EQ(formatSettings({"", "/b"}), "pictures=/b\n");
    EXPECT_EQ(formatSettings({}), "");
    for (const RememberedFolders& folders :
         {RememberedFolders{"/a", "/b"}, RememberedFolders{"/", ""}, RememberedFolders{"", "/x=y/zoë"}})
        EXPECT_EQ(parseSettings(formatSettings(folders)), folders);
}

TEST(SettingsFile, OnlyAPlainFileWithinTheBoundIsRead) {
    test::TempFolder temp{"lumivane-settings"};
    const std::string line = "designs=/a\n";
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(temp.path(name), std::ios::binary) << bytes;
        return temp.path(name);
    };
    EXPECT_EQ(loadSettings(write("at-bound", line + std::string(kMaxSettingsBytes - line.size(), '#'))).designs, "/a");
    EXPECT_EQ(loadSettings(write("past-bound", line + std::string(kMaxSettingsBytes - line.size() + 1, '#'))),
              RememberedFolders{});
    EXPECT_EQ(loadSettings(temp.path("missing")), RememberedFolders{});
    EXPECT_EQ(loadSettings(temp.path().string()), RememberedFolders{});
    EXPECT_EQ(loadSettings(""), RememberedFolders{});
    // A pipe with no writer would block a reader for good.
    ASSERT_EQ(::mkfifo(temp.path("pipe").c_str(), 0600), 0);
    EXPECT_EQ(loadSettings(temp.path("pipe")), RememberedFolders{});
}

TEST(SettingsFile, StoredWholeWithItsFolderMadeButNeverOverAReadOnlyFile) {
    test::TempFolder temp{"lumivane-settings"};
    const std::string made = temp.path("config/lumivane/lumivane.conf");
    ASSERT_TRUE(storeSettings(made, {"/a", "/b"}));
    EXPECT_EQ(readBytes(made), "designs=/a\npictures=/b\n");
    ASSERT_TRUE(storeSettings(made, {"/c", ""}));
    EXPECT_EQ(readBytes(made), "designs=/c\n");

    // Read-only by its mode alone: the tests may run as root, who could write it.
    for (const fs::perms mode : {fs::perms::owner_read, fs::perms::owner_read | fs::perms::group_read |
                                                            fs::perms::others_read | fs::perms::owner_exec}) {
        fs::permissions(made, mode);
        EXPECT_FALSE(storeSettings(made, {"/d", "/e"}));
        EXPECT_EQ(readBytes(made), "designs=/c\n");
    }
    // One write bit is enough to replace it, and the mode stays.
    fs::permissions(made, fs::perms::owner_read | fs::perms::group_write);
    EXPECT_TRUE(storeSettings(made, {"/d", ""}));
    EXPECT_EQ(readBytes(made), "designs=/d\n");
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_read | fs::perms::group_write);

    // A folder in the file's place cannot be replaced.
    EXPECT_FALSE(storeSettings(temp.path("config"), {"/a", ""}));
    EXPECT_TRUE(fs::is_directory(temp.path("config")));
}

}  // namespace
}  // namespace lumivane
