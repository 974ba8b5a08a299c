// Designs joining the desktop's list of recently used files, which other
// programs share: their entries stay, and a list this cannot keep intact is
// left alone.
#include "recent/ui/RecentlyUsedList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "recent/ui/RecentlyUsedProbe.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace lumivane {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::readRecentlyUsed;

// A list as another program left it: one text file of its own.
constexpr const char* kOtherProgramsList = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0"
      xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info">
  <bookmark href="file:///home/ann/notes.txt" added="2024-05-01T10:00:00Z" modified="2024-05-01T10:00:00Z" visited="2024-05-01T10:00:00Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="text/plain"/>
        <bookmark:applications>
          <bookmark:application name="Quill" exec="&apos;quill %u&apos;" modified="2024-05-01T10:00:00Z" count="3"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
</xbel>
)";

class RecentlyUsedListTest : public ::testing::Test {
protected:
    // The stream is a temporary, so the file is flushed and closed when the statement ends and the
    // next step sees all the bytes. Binary mode keeps them unaltered.
    void writeList(const std::string& bytes) const { std::ofstream(list, std::ios::binary) << bytes; }

    test::TempFolder temp{"lumivane-recent"};
    const std::string list = temp.path("recently-used.xbel");
    const std::string design = temp.path("my sky.lmv");
    // The space in the file's name has to come back as %20, so a raw path put in the list would
    // miss this key. The temporary folder's path is joined as it is, so it must hold nothing that
    // needs escaping.
    const std::string designUri = "file://" + temp.path().string() + "/my%20sky.lmv";
};

TEST_F(RecentlyUsedListTest, AnotherProgramsEntriesStayAndTheDesignJoinsThem) {
    writeList(kOtherProgramsList);
    ASSERT_TRUE(addRecentlyUsed(list, designEntry(design)));
    // Adding the same design again must raise its count to 2 without a second bookmark: the list
    // then holds two files, the note and the design.
    ASSERT_TRUE(addRecentlyUsed(list, designEntry(design)));

    const auto files = readRecentlyUsed(list);
    ASSERT_EQ(files.size(), 2u);
    const test::ListedFile& notes = files.at("file:///home/ann/notes.txt");
    EXPECT_EQ(notes.mimeType, "text/plain");
    ASSERT_EQ(notes.applications.size(), 1u);
    EXPECT_EQ(notes.applications.at("Quill").count, 3u);

    // Checked before at(), which would throw on a missing key and hide which expectation failed.
    ASSERT_EQ(files.count(designUri), 1u);
    const test::ListedFile& ours = files.at(designUri);
    EXPECT_EQ(ours.mimeType, "application/x-lumivane-design");
    ASSERT_EQ(ours.applications.count("Lumivane"), 1u);
    EXPECT_EQ(ours.applications.at("Lumivane").count, 2u);
    // %u gives the file's URI when the desktop runs the program.
    EXPECT_NE(ours.applications.at("Lumivane").exec.find("lumivane " + designUri), std::string::npos)
        << ours.applications.at("Lumivane").exec;
}

TEST_F(RecentlyUsedListTest, AMissingListIsMadeWithItsFolder) {
    // Neither share nor share/deeper exists yet, so both levels have to be made before the list
    // can be written.
    const std::string deep = temp.path("share/deeper/recently-used.xbel");
    ASSERT_TRUE(addRecentlyUsed(deep, designEntry(design)));
    const auto files = readRecentlyUsed(deep);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files.at(designUri).mimeType, "application/x-lumivane-design");
}

// A list that cannot be parsed, or that the user marked read-only, is not
// this program's to repair or override.
TEST_F(RecentlyUsedListTest, AnUnparseableOrReadOnlyListIsLeftByteForByte) {
    const std::string text = kOtherProgramsList;
    const struct {
        const char* name;
        // A string with its own length, because the case that is not XML holds zero bytes: read as
        // a C string, its 16 bytes would end after 8.
        std::string bytes;
        fs::perms mode;
    } cases[] = {
        {"cut short", text.substr(0, text.size() / 2), fs::perms::owner_read | fs::perms::owner_write},
        {"not XML", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), fs::perms::owner_read | fs::perms::owner_write},
        {"empty", "", fs::perms::owner_read | fs::perms::owner_write},
        {"read-only", text, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A read-only list from an earlier case could refuse the next write, so each case starts
        // with a new file. In the first round there is nothing to remove, which is no error.
        fs::remove(list);
        writeList(c.bytes);
        // Set after writing, or the read-only case could not put its own bytes in place.
        fs::permissions(list, c.mode);
        EXPECT_FALSE(addRecentlyUsed(list, designEntry(design)));
        EXPECT_EQ(readBytes(list), c.bytes);
        EXPECT_EQ(fs::status(list).permissions(), c.mode);
        // The list must be the sole entry in the folder, so a refused addition may not leave a
        // half-written copy beside it.
        EXPECT_EQ(temp.entries(), 1u);
    }
}

// Read back as the Designs window reads it: every program's entries with
// their types and times, a design's path from its URI; nothing from a list
// that is missing or not a list.
TEST_F(RecentlyUsedListTest, EntriesAreReadBackWithTheirTypesAndTimes) {
    writeList(kOtherProgramsList);
    ASSERT_TRUE(addRecentlyUsed(list, designEntry(design)));
    std::vector<RecentBookmark> entries = lumivane::readRecentlyUsed(list);
    ASSERT_EQ(entries.size(), 2u);
    std::sort(entries.begin(), entries.end(),
              [](const RecentBookmark& a, const RecentBookmark& b) { return a.modified < b.modified; });
    EXPECT_EQ(entries[0].path, "/home/ann/notes.txt");
    EXPECT_EQ(entries[0].mimeType, "text/plain");
    EXPECT_EQ(entries[0].modified, 1714557600000000);  // 2024-05-01T10:00:00Z
    EXPECT_EQ(entries[1].path, design);
    EXPECT_EQ(entries[1].mimeType, "application/x-lumivane-design");
    EXPECT_GT(entries[1].modified, entries[0].modified);

    EXPECT_TRUE(lumivane::readRecentlyUsed(temp.path("missing.xbel")).empty());
    writeList(std::string(kOtherProgramsList).substr(0, std::string(kOtherProgramsList).size() / 2));
    EXPECT_TRUE(lumivane::readRecentlyUsed(list).empty());
    EXPECT_TRUE(lumivane::readRecentlyUsed("").empty());
}

}  // namespace
}  // namespace lumivane
