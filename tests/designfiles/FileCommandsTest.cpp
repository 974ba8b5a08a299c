/*
 * Runs the file commands against a host that stands in for the windows and dialogs, then compares
 * the ordered list of steps they asked for. A test sets the host's answers, calls a command, and
 * afterwards looks at the steps, the design, the flags and what the dialog memory kept. The host
 * refers to the same state the command works on, so a step is logged with the flags and design as
 * they stand at that moment. Designs are really read and written in a temporary folder, while
 * bitmaps and the clipboard exist just as logged calls.
 */
#include "designfiles/FileCommands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "design/DesignCodec.h"
#include "design/DesignSamples.h"
#include "model/ClampDesign.h"
#include "support/TempFolder.h"

namespace lumivane {
namespace {

namespace fs = std::filesystem;
using test::sampleDesign;

// Records every step the commands take, with the flags as they stood.
class RecordingHost : public DesignFileHost {
public:
    explicit RecordingHost(AppState& state) : state_(state) {}

    std::optional<ChosenFile> choice;  // what the dialog answers; nothing is a cancel
    bool answerYes = false;
    Status bitmapWritten;
    std::string rememberedFolder;  // what an earlier run remembered
    std::vector<std::string> steps;
    std::vector<FileDialogRequest> requests;
    std::vector<std::string> bitmaps;
    std::vector<std::string> usedDesigns;

    // The answer is not used up: it serves later calls until a test changes or resets it. The
    // request is copied, so it still shows what was asked after the command has updated the dialog
    // memory.
    std::optional<ChosenFile> chooseFile(const FileDialogRequest& r) override {
        requests.push_back(r);
        step("chooseFile");
        return choice;
    }
    void closeRainbowWindow() override { step("closeRainbowWindow"); }
    void closeDialogsForLoading() override { step("closeDialogs"); }
    void reopenDialogsAfterLoading() override { step("reopenDialogs"); }
    void clearPicture() override { step("clearPicture"); }
    void clearLabels() override { step("clearLabels"); }
    void refreshConsole() override { step("refreshConsole"); }
    void refreshRainbowWindow() override { step("refreshRainbowWindow"); }
    void drawPreview() override { step("drawPreview"); }
    void placePictureWindow(int, int, int, int) override { step("placePictureWindow"); }
    void showPictureWindow() override { step("showPictureWindow"); }
    // The flags are appended in a fixed order, so a rebuild with progress shown while a design
    // loads reads "buildTiledPicture progress loading". A missing onResize matters as well: it
    // shows that progressOnResize was off during the rebuild though the test had set it.
    void buildTiledPicture() override {
        const WorkingValues& w = state_.working;
        step(std::string("buildTiledPicture") + (w.showProgress ? " progress" : "") +
             (w.progressOnResize ? " onResize" : "") + (w.loadingDesign ? " loading" : ""));
    }
    void writeSizeReadout() override { step("writeSizeReadout"); }
    void applyTextItems() override { step("applyTextItems"); }
    void drawBorders() override { step("drawBorders"); }
    void printTextItems() override { step("printTextItems"); }
    void showColorInPalette(RgbColor) override { step("showColorInPalette"); }
    void processEvents() override { step("processEvents"); }
    std::optional<PictureWindowRect> pictureWindowPlace() override { return PictureWindowRect{15, 30, 4980, 2580}; }
    void reportFailedStep(const StepFailure& f) override { step(f.message()); }
    bool askSaveBitmap() override {
        step("askSaveBitmap");
        return answerYes;
    }
    Status writeBitmap(const std::string& path) override {
        bitmaps.push_back(path);
        step("writeBitmap");
        return bitmapWritten;
    }
    void reportBitmapNotWritten(const std::string& path, const std::string& reason) override {
        step("bitmapNotWritten " + path + ": " + reason);
    }
    void clearClipboard() override { step("clearClipboard"); }
    void copyPictureToClipboard() override { step("copyPictureToClipboard"); }
    std::string rememberedDesignFolder() override { return rememberedFolder; }
    void designFileUsed(const std::string& path) override {
        usedDesigns.push_back(path);
        step("designFileUsed");
    }

private:
    // A window handed a design that is not yet in range is marked.
    void step(std::string s) {
        // Clamps a copy and compares it with the live design. If a command touched a window while
        // a colour still held 300, which clamps to 0, the step would end in "out of range" and the
        // expected list would no longer match. The live design is left as it was, so logging
        // cannot hide a missing clamp.
        Design clamped = state_.design;
        clampDesign(clamped);
        if (!(clamped == state_.design)) s += " out of range";
        steps.push_back(std::move(s));
    }
    // Not owned: it must outlive the host and be the very state passed to the command, or the
    // logged flags would come from another one.
    AppState& state_;
};

class FileCommandsTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return temp_.path(name); }
    void writeFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    // Serves both as the program's own folder, given to the commands, and as the folder the chosen
    // files lie in. The closing slash matters, because the tests compare folders in that form and
    // append file names directly.
    std::string app() const { return folder_.string() + "/"; }

    test::TempFolder temp_{"lumivane-commands"};
    const fs::path folder_ = temp_.path();
    AppState state;
    FileDialogChoices memory;
    RecordingHost host{state};
};

using Steps = std::vector<std::string>;

// Cutting at the first dot means that sky.blue.lmv and sky.red.lmv would both give sky.bmp. A
// title without a dot is taken whole.
TEST(BitmapFileName, ThePartBeforeTheFirstDotAndBmp) {
    const struct {
        const char* title;
        const char* bitmap;
    } cases[] = {{"sky.lmv", "sky.bmp"}, {"sky.blue.lmv", "sky.bmp"}, {"sky", "sky.bmp"}, {"sky.", "sky.bmp"}};
    for (const auto& c : cases) EXPECT_EQ(bitmapFileName(c.title), c.bitmap) << c.title;
}

// No folder is known from this run or an earlier one, so the dialog falls back to the program's
// folder. The rainbow window closes before the dialog appears and is not reopened on a cancel.
TEST_F(FileCommandsTest, OpenCancelledChangesNothingButTheRainbowWindowAndTheFirstFolder) {
    const Design before = state.design;
    openFile(state, memory, host, app());
    EXPECT_EQ(host.steps, (Steps{"closeRainbowWindow", "chooseFile"}));
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_FALSE(host.requests[0].save);
    EXPECT_EQ(host.requests[0].title, " Open");
    EXPECT_EQ(host.requests[0].folder, app());
    EXPECT_EQ(host.requests[0].helpFile, app() + "Hueloom.hlp");
    EXPECT_FALSE(state.working.loadingDesign);
    EXPECT_TRUE(state.design == before);
}

// A dialog's first showing in a run starts where an earlier run used a
// design; once the dialog has a folder of its own it keeps it.
TEST_F(FileCommandsTest, DialogsStartInTheRememberedFolderUntilTheyHaveTheirOwn) {
    // A folder of the dialog's own wins over the remembered one, and that wins over the program's
    // folder. A remembered folder gets a closing slash unless it has one: /designs becomes
    // /designs/, but / stays / and does not become //.
    const struct {
        bool save;
        std::string remembered;
        std::string ownFolder;
        std::string shown;
    } cases[] = {
        {false, "/designs", "", "/designs/"},
        {true, "/designs", "", "/designs/"},
        {true, "/", "", "/"},
        {false, "", "", app()},
        {true, "", "", app()},
        {false, "/designs", "/own/", "/own/"},
        {true, "/designs", "/own/", "/own/"},
    };
    for (const auto& c : cases) {
        FileDialogChoices fresh;
        (c.save ? fresh.saveFolder : fresh.openFolder) = c.ownFolder;
        host.rememberedFolder = c.remembered;
        host.requests.clear();
        if (c.save) {
            saveFileAs(state, fresh, host, app());
        } else {
            openFile(state, fresh, host, app());
        }
        ASSERT_EQ(host.requests.size(), 1u);
        EXPECT_EQ(host.requests[0].folder, c.shown) << c.save << " " << c.remembered << " " << c.ownFolder;
        EXPECT_EQ(host.requests[0].helpFile, app() + "Hueloom.hlp");
    }
    EXPECT_TRUE(host.usedDesigns.empty());
}

TEST_F(FileCommandsTest, OpenReadsTheDesignAndRebuildsThePictureInOrder) {
    Design saved = sampleDesign();
    saved.colors[1] = {300, 20, 30};  // out of range: the validity rule makes it 0
    saved.textItems[4].fontSize = -7;  // a label would get a font of no size
    writeFile("sky.lmv", encodeDesign(saved)->bytes);
    memory.openTitle = "earlier.lmv";
    host.choice = ChosenFile{path("sky.lmv"), "sky.lmv"};
    // Set to see both halves of the rule: off while the picture is rebuilt, so the step carries no
    // onResize, and on again at the end.
    state.working.progressOnResize = true;

    openFile(state, memory, host, app());

    EXPECT_EQ(host.requests[0].fileName, "earlier.lmv");
    // Remembered once read and in range, before any window changes.
    EXPECT_EQ(host.steps, (Steps{"closeRainbowWindow", "chooseFile", "designFileUsed", "closeDialogs", "clearPicture",
                                 "clearLabels", "refreshConsole", "refreshRainbowWindow", "drawPreview",
                                 "placePictureWindow", "showPictureWindow", "buildTiledPicture progress loading",
                                 "applyTextItems", "drawBorders", "showColorInPalette", "reopenDialogs"}));
    EXPECT_EQ(host.usedDesigns, (std::vector<std::string>{path("sky.lmv")}));
    EXPECT_EQ(memory.openPath, path("sky.lmv"));
    EXPECT_EQ(memory.openTitle, "sky.lmv");
    EXPECT_EQ(memory.openFolder, app());
    EXPECT_EQ(state.design.textItems[3].text, saved.textItems[3].text);
    EXPECT_EQ(state.design.colors[1], (RgbColor{0, 20, 30}));
    EXPECT_FALSE(state.working.loadingDesign);
    EXPECT_TRUE(state.working.progressOnResize);
}

// Undo and Redo take Open File's steps: the picture window is rebuilt only
// while it is open, and moved only across a design with another place for it.
TEST_F(FileCommandsTest, AStepToAnEarlierDesignShowsItAsOpenFileDoes) {
    // The expected lists are put together from pieces, so a row shows what depends on the open
    // picture window. With it closed there is nothing to clear, place or build, even if the design
    // brings another place.
    const Steps console = {"closeDialogs", "refreshConsole", "refreshRainbowWindow", "drawPreview"};
    const Steps picture = {"showPictureWindow", "buildTiledPicture progress loading", "applyTextItems", "drawBorders"};
    const Steps end = {"showColorInPalette", "reopenDialogs"};
    const auto join = [](std::initializer_list<Steps> parts) {
        Steps all;
        for (const Steps& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const Steps cleared = {"closeDialogs", "clearPicture", "clearLabels", "refreshConsole", "refreshRainbowWindow",
                           "drawPreview"};
    const struct {
        const char* name;
        bool pictureOpen;
        bool otherPlace;
        Steps steps;
    } cases[] = {
        {"picture closed", false, false, join({console, end})},
        {"picture closed, other place", false, true, join({console, end})},
        {"picture open", true, false, join({cleared, picture, end})},
        {"picture open, other place", true, true, join({cleared, {"placePictureWindow"}, picture, end})},
    };
    for (const auto& c : cases) {
        AppState fresh;
        RecordingHost steps(fresh);
        fresh.working.pictureWindowOpen = c.pictureOpen;
        fresh.working.progressOnResize = true;
        Design earlier = sampleDesign();
        // sampleDesign has a place of its own, which would make each row a move. Copying the four
        // values leaves the shift of 300 in the left edge as the one difference in place, and one
        // coordinate is enough to call for placePictureWindow.
        earlier.pictureLeft = fresh.design.pictureLeft;
        earlier.pictureTop = fresh.design.pictureTop;
        earlier.pictureWidth = fresh.design.pictureWidth;
        earlier.pictureHeight = fresh.design.pictureHeight;
        if (c.otherPlace) earlier.pictureLeft = static_cast<std::int16_t>(fresh.design.pictureLeft + 300);
        earlier.colors[2] = {-5, 999, 7};  // clamped on the way in, as a read file is

        restoreDesign(fresh, steps, earlier);

        EXPECT_EQ(steps.steps, c.steps) << c.name;
        EXPECT_EQ(fresh.design.colors[2], (RgbColor{0, 0, 7})) << c.name;
        EXPECT_EQ(fresh.design.pictureLeft, earlier.pictureLeft) << c.name;
        EXPECT_FALSE(fresh.working.loadingDesign) << c.name;
        EXPECT_TRUE(fresh.working.progressOnResize) << c.name;
    }
}

TEST_F(FileCommandsTest, ADamagedDesignIsReportedAndLeavesEverythingAsItWas) {
    writeFile("short.lmv", encodeDesign(sampleDesign())->bytes.substr(0, 100));
    host.choice = ChosenFile{path("short.lmv"), "short.lmv"};
    state.working.progressOnResize = true;
    const Design before = state.design;

    openFile(state, memory, host, app());

    // Nothing closed, cleared or redrawn: only the step's message.
    ASSERT_EQ(host.steps.size(), 3u);
    // Searching backwards from position 0 can match just at the start, so this tests for a prefix
    // and leaves the step number open.
    EXPECT_EQ(host.steps[2].rfind("Error at ReadData", 0), 0u) << host.steps[2];
    EXPECT_TRUE(state.design == before);
    EXPECT_FALSE(state.working.loadingDesign);
    EXPECT_TRUE(state.working.progressOnResize);
    EXPECT_FALSE(state.working.showProgress);
    // The dialog remembers where the user looked.
    EXPECT_EQ(memory.openTitle, "short.lmv");
}

TEST_F(FileCommandsTest, SaveWritesTheDesignWithTheWindowsPlaceAndTheBitmapBesideIt) {
    host.choice = ChosenFile{path("sky.blue.lmv"), "sky.blue.lmv"};
    host.answerYes = true;
    saveFileAs(state, memory, host, app());

    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_TRUE(host.requests[0].save);
    EXPECT_EQ(host.requests[0].title, " Save As");
    // The design is reported as used before the bitmap question, and the texts are printed into
    // the picture before it is written, or the bitmap would lack them.
    EXPECT_EQ(host.steps, (Steps{"closeRainbowWindow", "chooseFile", "designFileUsed", "askSaveBitmap",
                                 "printTextItems", "clearLabels", "writeBitmap"}));
    EXPECT_EQ(host.usedDesigns, (std::vector<std::string>{path("sky.blue.lmv")}));
    EXPECT_EQ(host.bitmaps, (std::vector<std::string>{app() + "sky.bmp"}));
    AppState reread;
    ASSERT_TRUE(readData(reread, path("sky.blue.lmv")));
    EXPECT_EQ(reread.design.pictureWidth, 4980);
    EXPECT_EQ(memory.saveFolder, app());
    EXPECT_EQ(memory.saveTitle, "sky.blue.lmv");
}

TEST_F(FileCommandsTest, SaveAsksAboutTheBitmapEvenWhenTheDesignFailsAndReportsABitmapNotWritten) {
    // The folder does not exist, so the design fails at step 001 and is not reported as used. The
    // bitmap fails separately, through the failure set below.
    host.choice = ChosenFile{path("no such folder/sky.lmv"), "sky.lmv"};
    host.answerYes = true;
    host.bitmapWritten = Failure{"Permission denied"};
    saveFileAs(state, memory, host, app());
    const std::string bitmap = path("no such folder/sky.bmp");
    EXPECT_EQ(host.steps, (Steps{"closeRainbowWindow", "chooseFile", "Error at SaveData 001", "askSaveBitmap",
                                 "printTextItems", "clearLabels", "writeBitmap",
                                 "bitmapNotWritten " + bitmap + ": Permission denied"}));

    // A cancelled save ends at the dialog, with no question about a bitmap. The title offered is
    // that of the failed save, so the memory is updated even when the design was not written.
    host.steps.clear();
    host.answerYes = false;
    host.choice.reset();
    saveFileAs(state, memory, host, app());
    EXPECT_EQ(host.requests.back().fileName, "sky.lmv");
    EXPECT_EQ(host.steps, (Steps{"closeRainbowWindow", "chooseFile"}));
}

TEST_F(FileCommandsTest, CopyPrintsTheTextsIntoThePictureAndEmptiesTheLabels) {
    // Takes the host alone, so the copy works from the picture as it stands and rebuilds nothing.
    // The clipboard is emptied, and pending events handled, before the picture goes in.
    copyToClipboard(host);
    EXPECT_EQ(host.steps,
              (Steps{"printTextItems", "clearLabels", "clearClipboard", "processEvents", "copyPictureToClipboard"}));
}

TEST_F(FileCommandsTest, ShowOnMainScreenBuildsWithTheProgressWindowThenDrawsTheBorders) {
    // This flag has to be off during the build and on again afterwards, while showProgress goes
    // the other way. The step reads "buildTiledPicture progress" without loading, since no design
    // is being read.
    state.working.progressOnResize = true;
    showOnMainScreen(state, host);
    EXPECT_EQ(host.steps, (Steps{"closeRainbowWindow", "drawPreview", "processEvents", "closeRainbowWindow",
                                 "showPictureWindow", "buildTiledPicture progress", "writeSizeReadout", "processEvents",
                                 "drawBorders"}));
    EXPECT_FALSE(state.working.showProgress);
    EXPECT_TRUE(state.working.progressOnResize);
}

}  // namespace
}  // namespace lumivane
