/*
 * Checks saving and reading designs through real files, by looking at the status returned, the
 * bytes and names left on disk, and the state in memory. A round trip goes from one AppState
 * through saveData to a file, and through readData into a second AppState that starts out
 * different. encodeDesign supplies the expected bytes without touching the disk. The failure tests
 * ask for all or nothing: a refused save keeps the earlier file and the design, and a refused read
 * keeps the state.
 */
#include "design/DesignFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "design/DesignCodec.h"
#include "design/DesignSamples.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace lumivane {
namespace {
namespace fs = std::filesystem;

using test::distinctiveState;
using test::sampleDesign;

using test::readBytes;

// The stream is a temporary, so it is flushed and closed when the statement ends and the next line
// can already read the file. An existing file is emptied first.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

fs::path fixtureFolder() { return fs::path(__FILE__).parent_path() / "data"; }

// A fresh folder per test, removed afterwards.
class DesignFileTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return temp_.path(name); }

    std::set<std::string> folderNames() const { return temp_.names(); }

    test::TempFolder temp_{"lumivane-designfile"};
    // Initialised from temp_, so it has to stay declared after it: members are built in
    // declaration order.
    const fs::path folder_ = temp_.path();
};

// The rounded window goes into the caller's design as well as the file: 2581.5 lies between 2581
// and 2582 and takes the even 2582, while 4980.4 drops to 4980.
TEST_F(DesignFileTest, SavedDesignReadsBackWithThePictureWindowOfTheSave) {
    AppState saving;
    saving.design = sampleDesign();
    const PictureWindowRect window{1234.5, 100.5, 4980.4, 2581.5};
    ASSERT_TRUE(saveData(saving, path("sky.lmv"), window));
    EXPECT_EQ(saving.design.pictureLeft, 1234);  // halves go to the even neighbour
    EXPECT_EQ(saving.design.pictureTop, 100);
    EXPECT_EQ(saving.design.pictureWidth, 4980);
    EXPECT_EQ(saving.design.pictureHeight, 2582);

    AppState opening = distinctiveState();
    ASSERT_TRUE(readData(opening, path("sky.lmv")));
    Design expected = saving.design;
    expected.textItems[2].text = "";  // a single space comes back empty
    EXPECT_EQ(opening.design, expected);
    EXPECT_EQ(opening.design.textItems[0].text, "Grüße €");
    EXPECT_EQ(opening.design.textItems[1].text, "Line one\r\nLine two");
    EXPECT_EQ(opening.working.rainbowPalette, 0);
    EXPECT_EQ(opening.working.rainbowInverse, 1);
    EXPECT_EQ(folderNames(), std::set<std::string>{"sky.lmv"});
}

// The file holds 5000 bytes beforehand and a default design takes 674, so a save that overwrote
// without shortening would leave 4326 old bytes behind.
TEST_F(DesignFileTest, SaveWithoutAPictureWindowKeepsTheDesignsOwnAndLeavesNoStaleBytes) {
    writeBytes(path("sky.lmv"), std::string(5000, 'x'));
    AppState state;
    ASSERT_TRUE(saveData(state, path("sky.lmv"), std::nullopt));
    EXPECT_EQ(readBytes(path("sky.lmv")), encodeDesign(Design())->bytes);
}

// Rounding comes before the range test: 32767.4 becomes 32767 and fits, 32767.5 becomes 32768 and
// does not. NaN and infinity have to be refused before conversion, because converting a double
// that does not fit to an integer type is undefined in C++.
TEST_F(DesignFileTest, PictureWindowAtTheEdgesOfThe16BitRange) {
    struct Case {
        PictureWindowRect window;
        bool fits;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases = {
        {{32767.4, -32768.5, 0, 0}, true},  // -32768.5 goes to the even -32768
        {{32767.5, 0, 0, 0}, false},        // rounds to 32768
        {{0, -32768.6, 0, 0}, false},
        {{0, 0, 1e9, 0}, false},
        {{0, 0, 0, nan}, false},
        {{-inf, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        AppState state;
        const Design before = state.design;
        const auto message = saveData(state, path("edge.lmv"), c.window);
        if (c.fits) {
            EXPECT_TRUE(message);
            EXPECT_EQ(state.design.pictureLeft, 32767);
            EXPECT_EQ(state.design.pictureTop, -32768);
        } else {
            EXPECT_EQ(message, (StepFailure{StepError::SaveData002, {}})) << c.window.left << " " << c.window.top;
            EXPECT_EQ(state.design, before);
        }
        std::error_code ec;
        fs::remove(path("edge.lmv"), ec);
        EXPECT_TRUE(folderNames().empty());
    }
}

TEST_F(DesignFileTest, FailedSaveLeavesTheEarlierFileByteForByte) {
    struct Case {
        const char* what;
        std::string longText;
        std::optional<PictureWindowRect> window;
        StepStatus message;
    };
    // The rows fail at different steps: 65536 characters are one more than an unsigned 16-bit
    // count can hold, and a width of 40000 is beyond the signed maximum of 32767.
    const std::vector<Case> cases = {
        {"text too long", std::string(65536, 't'), std::nullopt, StepFailure{StepError::SaveData006, {}}},
        {"picture window outside 16 bits", "", PictureWindowRect{0, 0, 40000, 2000}, StepFailure{StepError::SaveData002, {}}},
    };
    const std::string earlier = encodeDesign(sampleDesign())->bytes;
    for (const Case& c : cases) {
        writeBytes(path("kept.lmv"), earlier);
        AppState state;
        state.design.textItems[9].text = c.longText;
        const Design before = state.design;
        EXPECT_EQ(saveData(state, path("kept.lmv"), c.window), c.message) << c.what;
        EXPECT_EQ(readBytes(path("kept.lmv")), earlier) << c.what;
        EXPECT_EQ(folderNames(), std::set<std::string>{"kept.lmv"}) << c.what;
        EXPECT_EQ(state.design, before) << c.what;
    }
}

TEST_F(DesignFileTest, ANameAtTheFolderLimitSavesAndReadsBack) {
    // 246 letters and the four characters of .lmv make 250, five below the 255 bytes that common
    // Linux file systems allow in one name. A temporary name made by adding more than five
    // characters to the target's would fail here.
    const std::string name = std::string(246, 'd') + ".lmv";
    AppState saving;
    saving.design = sampleDesign();
    ASSERT_TRUE(saveData(saving, path(name), std::nullopt));
    AppState opening = distinctiveState();
    ASSERT_TRUE(readData(opening, path(name)));
    EXPECT_EQ(opening.design.textItems[0].text, saving.design.textItems[0].text);
    EXPECT_EQ(folderNames(), std::set<std::string>{name});
}

TEST_F(DesignFileTest, TargetThatCannotBeReplacedLeavesNoTemporaryFile) {
    fs::create_directories(folder_ / "taken.lmv" / "inside");
    AppState state;
    EXPECT_EQ(saveData(state, path("taken.lmv"), std::nullopt), (StepFailure{StepError::SaveData001, {}}));
    EXPECT_TRUE(fs::is_directory(folder_ / "taken.lmv" / "inside"));
    EXPECT_EQ(folderNames(), std::set<std::string>{"taken.lmv"});

    EXPECT_EQ(saveData(state, path("no such folder/sky.lmv"), std::nullopt), (StepFailure{StepError::SaveData001, {}}));
    EXPECT_FALSE(fs::exists(folder_ / "no such folder"));
}

TEST_F(DesignFileTest, UnwritableFolderLeavesTheEarlierFileByteForByte) {
    const std::string earlier = encodeDesign(sampleDesign())->bytes;
    writeBytes(path("kept.lmv"), earlier);
    // Without write permission on the folder no file can be created or renamed in it, though the
    // owner could still write into kept.lmv itself, so expecting a failure rules out overwriting
    // in place. Others keep read and search so that the child below can reach the file.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                 fs::perms::others_exec);
    const std::string target = path("kept.lmv");
    auto saveReportsStep001 = [&] {
        AppState state;
        return saveData(state, target, std::nullopt) == StepFailure{StepError::SaveData001, {}};
    };
    // Exit code 0 means the save was refused as expected, 1 that it was not, and 2 that the
    // privileges could not be dropped. The group goes first because setgid is no longer permitted
    // once the root user id is given up.
    if (::geteuid() == 0) {
        // Root writes through folder permissions: save from a child that has given them up.
        EXPECT_EXIT(
            {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0) std::_Exit(2);
                std::_Exit(saveReportsStep001() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    } else {
        EXPECT_TRUE(saveReportsStep001());
    }
    EXPECT_EQ(readBytes(path("kept.lmv")), earlier);
    EXPECT_EQ(folderNames(), std::set<std::string>{"kept.lmv"});
}

TEST_F(DesignFileTest, FileThatCannotBeOpenedLeavesTheStateAndCreatesNothing) {
    fs::create_directories(folder_ / "a folder.lmv");
    // On Linux a folder can be opened for reading and fails at the first read, so the second name
    // makes sure that this too is reported as step 001.
    for (const std::string name : {"absent.lmv", "a folder.lmv"}) {
        const AppState before = distinctiveState();
        AppState state = before;
        EXPECT_EQ(readData(state, path(name)), (StepFailure{StepError::ReadData001, {}})) << name;
        EXPECT_EQ(state.design, before.design) << name;
        EXPECT_EQ(state.working.rainbowPalette, before.working.rainbowPalette);
        EXPECT_EQ(state.working.rainbowInverse, before.working.rainbowInverse);
    }
    EXPECT_EQ(folderNames(), std::set<std::string>{"a folder.lmv"});
}

TEST_F(DesignFileTest, ShortFileLeavesTheStateUntouched) {
    // Cut to 100 bytes, the file ends before the design does. Fields taken over too early would
    // show, such as pattern 9 turning into the sample's 7.
    writeBytes(path("short.lmv"), encodeDesign(sampleDesign())->bytes.substr(0, 100));
    const AppState before = distinctiveState();
    AppState state = before;
    EXPECT_EQ(readData(state, path("short.lmv")), (StepFailure{StepError::ReadData007, {}}));
    EXPECT_EQ(state.design, before.design);
    EXPECT_EQ(state.working.rainbowInverse, before.working.rainbowInverse);
}

// The files under data/ were written by encodeDesign; they pin the layout
// and seed later fuzzing.
TEST(DesignFileFixtures, StoredFilesMatchTheWriterAndReadBack) {
    const std::vector<std::pair<std::string, Design>> cases = {
        {"default.lmv", Design()},
        {"sampler.lmv", sampleDesign()},
    };
    for (const auto& [name, design] : cases) {
        const fs::path file = fixtureFolder() / name;
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        EXPECT_EQ(readBytes(file), encodeDesign(design)->bytes) << name;

        AppState state;
        ASSERT_TRUE(readData(state, file.string())) << name;
        Design expected = design;
        for (TextItem& item : expected.textItems)
            if (item.text == " ") item.text.clear();
        EXPECT_EQ(state.design, expected) << name;
    }
    // Written as a number rather than taken from encodeDesign, so storing fresh fixtures after a
    // change of size still fails here.
    EXPECT_EQ(fs::file_size(fixtureFolder() / "default.lmv"), 674u);
}

}  // namespace
}  // namespace lumivane
