// Picture files: written whole under their name or not at all, with the
// reason when not, and an earlier file kept until the new one is complete.
#include "picture/PictureFile.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lumivane {
namespace {
namespace fs = std::filesystem;

using test::readBytes;

// Writes small pictures and one large one into a fresh temporary folder, then reads the files back
// to check bytes, permissions, failure reasons and progress. Each test gets its own fixture, so
// the entry counts start from an empty folder. Counting entries after each write, whether it
// worked or not, is how a leftover partial file would show. The tests pass the format as an
// argument, and several use a file name whose ending disagrees with it or is absent.
class PictureFileTest : public ::testing::Test {
protected:
    std::size_t entries() const { return temp_.entries(); }
    // A 3 × 2 picture of distinct pixels.
    std::vector<std::uint32_t> pixels_{0xff102030, 0xff405060, 0xff708090, 0xffa0b0c0, 0xffd0e0f0, 0xff010203};
    // The view points into pixels_ and does not own it, so pixels_ must stay declared above. A row
    // is 3 pixels of 4 bytes, hence the stride of 12.
    PixelImageView picture_{reinterpret_cast<const unsigned char*>(pixels_.data()), 3, 2, 12, 3780, 3780};
    test::TempFolder temp_{"lumivane-picturefile"};
    // Initialised from temp_, so it has to be declared after it.
    const fs::path folder_ = temp_.path();
};

TEST_F(PictureFileTest, WritesEitherFormatUnderItsName) {
    const fs::path bmp = folder_ / "p.bmp";
    const fs::path png = folder_ / "p.png";
    ASSERT_TRUE(writePictureFile(picture_, bmp.string(), PictureFormat::Bmp, 1));
    ASSERT_TRUE(writePictureFile(picture_, png.string(), PictureFormat::Png, 3));
    const std::string b = readBytes(bmp);
    EXPECT_EQ(b.substr(0, 2), "BM");
    // 54 bytes of headers and two 12-byte rows make 78.
    EXPECT_EQ(b.size(), 54u + 2 * 12);  // rows of 9 bytes padded to 12
    // A PNG signature starts with a non-letter byte, so the name is read from offset 1.
    EXPECT_EQ(readBytes(png).substr(1, 3), "PNG");
    EXPECT_EQ(entries(), 2u);  // nothing left beside them
}

TEST_F(PictureFileTest, ReplacesAnEarlierFileKeepingItsPermissions) {
    const fs::path target = folder_ / "p.bmp";
    std::ofstream(target) << "earlier";
    // Mode 0640 differs from the usual 0644 of a new file, so a replacement that kept its own
    // default mode would be noticed.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(writePictureFile(picture_, target.string(), PictureFormat::Bmp));
    EXPECT_EQ(readBytes(target).substr(0, 2), "BM");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(PictureFileTest, FailuresSayWhyAndLeaveTheFolderAsItWas) {
    std::ofstream(folder_ / "keep.bmp") << "earlier";
    // A directory already holds this name, so no file can take its place.
    fs::create_directory(folder_ / "taken.bmp");
    struct Case {
        fs::path path;
        PixelImageView picture;
        std::string reason;
    };
    // An empty reason here means the wording is not pinned: the loop then asks only that some
    // reason is given.
    const std::vector<Case> cases{
        {folder_ / "gone" / "p.bmp", picture_, "No such file or directory"},
        {folder_ / "taken.bmp", picture_, ""},
        {folder_ / "empty.png", PixelImageView{}, "the image could not be written as PNG"},
    };
    for (const Case& c : cases) {
        const Status written = writePictureFile(c.picture, c.path.string(), PictureFormat::Png);
        ASSERT_FALSE(written) << c.path;
        EXPECT_FALSE(written.failure().reason.empty());
        if (!c.reason.empty()) {
            EXPECT_EQ(written.failure().reason, c.reason) << c.path;
        }
    }
    EXPECT_TRUE(fs::is_directory(folder_ / "taken.bmp"));
    EXPECT_EQ(readBytes(folder_ / "keep.bmp"), "earlier");
    // Only keep.bmp and taken.bmp remain.
    EXPECT_EQ(entries(), 2u);
}

// A bitmap of several megabytes is handed on to the disk in parts while it
// is written, from either band thread: every row still lands in its place.
TEST_F(PictureFileTest, APictureHandedOnToTheDiskInPartsLandsWhole) {
    constexpr int w = 1501;  // 4503 bytes a row, padded to 4504
    constexpr int h = 1100;  // 4.95 MB: more than one part
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    // The largest value, 1099 * 7919 + 1500 * 31 = 8749481, fits in 24 bits, so the alpha byte
    // stays 0xff. No two pixels are equal, so a misplaced row or column cannot pass.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[static_cast<std::size_t>(y) * w + x] = 0xff000000u | static_cast<std::uint32_t>(y * 7919 + x * 31);
    const PixelImageView picture{reinterpret_cast<const unsigned char*>(pixels.data()), w, h, w * 4, 3780, 3780};
    const fs::path target = folder_ / "large.bmp";
    std::ofstream(target) << "earlier";
    ASSERT_TRUE(writePictureFile(picture, target.string(), PictureFormat::Bmp, 2));
    const std::string bytes = readBytes(target);
    constexpr std::size_t rowBytes = 4504;
    // Must hold before the loop below, which indexes bytes without checking.
    ASSERT_EQ(bytes.size(), 54 + rowBytes * h);
    for (int y = 0; y < h; ++y) {
        // Row 1099 starts at byte 54 and row 0 at 54 + 4504 * 1099 = 4949950.
        const std::size_t row = 54 + rowBytes * static_cast<std::size_t>(h - 1 - y);  // bottom row first
        for (int x : {0, 700, w - 1}) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * w + x];
            const std::size_t at = row + 3 * static_cast<std::size_t>(x);
            // Bytes run blue, green, red: x 700 in row 0 is 21700 = 0x54c4, stored as c4 54 00.
            ASSERT_EQ(static_cast<unsigned char>(bytes[at]), p & 0xff) << y << "," << x;
            ASSERT_EQ(static_cast<unsigned char>(bytes[at + 1]), (p >> 8) & 0xff) << y << "," << x;
            ASSERT_EQ(static_cast<unsigned char>(bytes[at + 2]), (p >> 16) & 0xff) << y << "," << x;
        }
    }
    EXPECT_EQ(entries(), 1u);
}

TEST_F(PictureFileTest, WritingAskedToStopLeavesNoFileAndTheEarlierOneAsItWas) {
    for (const PictureFormat format : {PictureFormat::Bmp, PictureFormat::Png}) {
        const fs::path target = folder_ / "keep";
        std::ofstream(target) << "earlier";
        WorkProgress work;
        // Requested before the write starts, so the outcome does not depend on timing.
        work.requestStop();
        const Status written = writePictureFile(picture_, target.string(), format, 2, &work);
        ASSERT_FALSE(written);
        // The empty reason tells a requested stop from a real failure, which carries text.
        EXPECT_EQ(written.failure().reason, "");  // as the caller asked
        EXPECT_EQ(readBytes(target), "earlier");
        EXPECT_EQ(entries(), 1u);
    }
}

TEST_F(PictureFileTest, WritingTellsTheWorkHowFarItIs) {
    for (const PictureFormat format : {PictureFormat::Bmp, PictureFormat::Png}) {
        // Fresh for each format, so the first one's finished progress cannot satisfy the second
        // check.
        WorkProgress work;
        work.beginPart(0.5f, 1.0f);
        ASSERT_TRUE(writePictureFile(picture_, (folder_ / "p").string(), format, 2, &work));
        EXPECT_EQ(work.done(), 1.0f);
    }
}

TEST_F(PictureFileTest, AFolderThatRefusesWritingIsReported) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    // Without write permission the folder can still be entered and listed, but no file can be
    // created in it.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    const Status written = writePictureFile(picture_, (folder_ / "p.bmp").string(), PictureFormat::Bmp);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.failure().reason, "Permission denied");
}

}  // namespace
}  // namespace lumivane
