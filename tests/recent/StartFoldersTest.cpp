// The folders remembered from one run to the next: read at the start from
// whatever the settings file holds, written back only when one changes and
// never over a read-only file.
#include "recent/StartFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace lumivane {
namespace {

namespace fs = std::filesystem;
using test::readBytes;

class StartFoldersTest : public ::testing::Test {
protected:
    StartFoldersTest() {
        fs::create_directories(designs);
        fs::create_directories(pictures);
        fs::create_directories(elsewhere);
    }
    void writeSettings(const std::string& bytes) const {
        fs::create_directories(fs::path(settings).parent_path());
        std::ofstream(settings, std::ios::binary) << bytes;
    }

    test::TempFolder temp{"lumivane-folders"};
    const std::string settings = temp.path("config/lumivane/lumivane.conf");
    const std::string designs = temp.path("designs");
    const std::string pictures = temp.path("pictures");
    const std::string elsewhere = temp.path("elsewhere");
};

// Whatever the file holds the program starts; what the file cannot give is
// not remembered, and a read-only file stays as it was.
TEST_F(StartFoldersTest, MissingDamagedAndReadOnlySettingsStartAndKeepTheirRule) {
    const std::string hugeTail(80 * 1024, 'x');
    const struct {
        const char* name;
        std::optional<std::string> bytes;  // nothing: no file
        bool readOnly;
        std::string designsAtStart;
        std::string picturesAtStart;
        std::string afterDesignUsed;  // the file once a design in `elsewhere` was used
    } cases[] = {
        {"missing", std::nullopt, false, "", "", "designs=" + elsewhere + "\n"},
        {"damaged",
         std::string("\177ELF\2\1\0\0designs=") + designs + "\nno equals sign\ndesigns=relative\npictures=" + pictures +
             "\ndesigns=/a\tb\n",
         false, "", pictures, "designs=" + elsewhere + "\npictures=" + pictures + "\n"},
        {"huge", "designs=" + designs + "\n" + hugeTail, false, "", "", "designs=" + elsewhere + "\n"},
        {"read-only", "pictures=" + pictures + "\ndesigns=" + designs + "\n", true, designs, pictures,
         "pictures=" + pictures + "\ndesigns=" + designs + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(temp.path("config"));
        if (c.bytes) writeSettings(*c.bytes);
        if (c.readOnly) fs::permissions(settings, fs::perms::owner_read | fs::perms::group_read);

        StartFolders folders(settings);
        EXPECT_EQ(folders.designFolder(), c.designsAtStart);
        EXPECT_EQ(folders.picturesFolder(), c.picturesAtStart);
        folders.designUsed(elsewhere + "/sky.lmv");
        EXPECT_EQ(readBytes(settings), c.afterDesignUsed);
    }
}

TEST_F(StartFoldersTest, FoldersUsedInOneRunStartTheNext) {
    {
        StartFolders first(settings);
        first.designUsed(designs + "/sky.lmv");
        first.pictureWritten(pictures + "/sky.png");
        // Within the run the dialogs keep their own folders: the start stays.
        EXPECT_EQ(first.designFolder(), "");
        EXPECT_EQ(first.picturesFolder(), "");
    }
    const StartFolders next(settings);
    EXPECT_EQ(next.designFolder(), designs);
    EXPECT_EQ(next.picturesFolder(), pictures);
}

TEST_F(StartFoldersTest, AFolderThatIsGoneIsNotOffered) {
    writeSettings("designs=" + designs + "\npictures=" + temp.path("gone") + "\n");
    fs::remove(designs);
    const StartFolders folders(settings);
    EXPECT_EQ(folders.designFolder(), "");
    EXPECT_EQ(folders.picturesFolder(), "");
}

// The file is only written when it holds another folder, and another run's
// folder written meanwhile stays.
TEST_F(StartFoldersTest, WrittenOnlyWhenAFolderChangesKeepingAnotherRunsChange) {
    const std::string kept = "designs=" + designs + "\n# the user's note\n";
    writeSettings(kept);
    StartFolders first(settings);
    StartFolders second(settings);
    first.designUsed(designs + "/sky.lmv");
    EXPECT_EQ(readBytes(settings), kept);
    // Folders that one line cannot hold, or a path without a folder.
    first.designUsed(temp.path("two\nlines/sky.lmv"));
    first.designUsed("sky.lmv");
    EXPECT_EQ(readBytes(settings), kept);

    second.pictureWritten(pictures + "/sky.png");
    first.designUsed(elsewhere + "/sky.lmv");
    EXPECT_EQ(readBytes(settings), "designs=" + elsewhere + "\npictures=" + pictures + "\n");
}

TEST_F(StartFoldersTest, WithoutASettingsFileNothingIsRememberedOrWritten) {
    StartFolders folders;
    folders.designUsed(designs + "/sky.lmv");
    folders.pictureWritten(pictures + "/sky.png");
    EXPECT_EQ(folders.designFolder(), "");
    EXPECT_EQ(folders.picturesFolder(), "");
    EXPECT_EQ(temp.names(), (std::set<std::string>{"designs", "pictures", "elsewhere"}));
}

}  // namespace
}  // namespace lumivane
