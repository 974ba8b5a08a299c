// The export's work: the renderer's picture and file, and no file at all
// when it is stopped or cannot be written.
#include "export/PictureExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/Defaults.h"
#include "picture/FinishedPicture.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace lumivane {
namespace {
namespace fs = std::filesystem;

using test::readBytes;

// Prints nothing; asks the work to stop when it is reached, once the
// picture is drawn and before its file is written.
struct StoppingPrinter final : TextPrinter {
    // While this is null the printer never asks for a stop. The printer does not own the work,
    // which must outlive the drawing.
    WorkProgress* work = nullptr;
    // The method can be const and still request the stop, since only the pointer is const here,
    // not the work it points to. Returning the start point means that the text took no room.
    Point print(const PixelRows&, int, const FontSpec&, RgbColor, Point at, std::string_view) const override {
        if (work) work->requestStop();
        return at;
    }
};

class PictureExportTest : public ::testing::Test {
protected:
    PictureExportTest() {
        // The border and the repeat give the compared pictures more to draw than the startup
        // design alone.
        state_.design.borders[1] = {5, {0, 200, 0}};
        state_.design.repeatX = 3;
    }
    std::size_t entries() const { return temp_.entries(); }

    AppState state_ = startupState();
    test::TempFolder temp_{"lumivane-export"};
    // Must stay below `temp_`: members are initialised in the order of declaration, and this one
    // reads the folder's path.
    const fs::path folder_ = temp_.path();
};

TEST_F(PictureExportTest, WritesTheFileTheRendererWrites) {
    for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Bmp}) {
        const fs::path exported = folder_ / "exported";
        const fs::path rendered = folder_ / "rendered";
        WorkProgress work;
        const ExportResult result =
            writeExportedPicture(state_, {{exported.string(), format}, {397, 211}}, nullptr, work, 3);
        ASSERT_TRUE(result) << result.failure().reason;
        EXPECT_EQ(work.done(), 1.0f);

        // The comparison picture is drawn from a copy, so this render cannot change the state that
        // the next format's export starts from.
        AppState copy = state_;
        PictureOptions options;
        options.width = 397;
        options.height = 211;
        options.threads = 1;
        ASSERT_TRUE(writePictureFile(renderPicture(copy, options, nullptr).view(), rendered.string(), format, 1));
        // Compares whole files, so the encoding has to agree as well as the pixels.
        EXPECT_EQ(readBytes(exported), readBytes(rendered));
    }
}

TEST_F(PictureExportTest, StoppedWorkLeavesNoFileAndTheEarlierOneAsItWas) {
    // The stop in the second case comes from `print`, which needs a text to be reached; without
    // one the export would run to its end.
    state_.design.textItems[0].text = "Tom";
    for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Bmp}) {
        // The first round stops the work before it begins, the second from within the drawing. The
        // first leaves the printer's pointer null, so the two causes stay apart.
        for (const bool beforeStart : {true, false}) {
            const fs::path target = folder_ / "keep";
            // Written anew in each round, so one round's damage cannot pass for another's.
            std::ofstream(target) << "earlier";
            WorkProgress work;
            StoppingPrinter printer;
            if (beforeStart) {
                work.requestStop();
            } else {
                printer.work = &work;
            }
            const ExportResult result =
                writeExportedPicture(state_, {{target.string(), format}, {320, 1200}}, &printer, work, 2);
            ASSERT_FALSE(result) << beforeStart;
            EXPECT_EQ(result.failure().kind, ExportFailure::Stopped) << beforeStart;
            // A stop has an empty message, which lets a caller tell it from a failure that needs
            // reporting.
            EXPECT_EQ(exportFailureMessage(result.failure()), "") << beforeStart;
            EXPECT_EQ(readBytes(target), "earlier");
            // One entry is the earlier file itself, so no partial or temporary file was left
            // beside it.
            EXPECT_EQ(entries(), 1u);
        }
    }
}

TEST_F(PictureExportTest, AFileThatCannotBeWrittenSaysWhy) {
    std::ofstream(folder_ / "plain") << "a file, not a folder";
    struct Case {
        fs::path path;
        const char* reason;
    };
    // Both paths fail because of the folders they name and not through permissions, so the reasons
    // are the same for every user: the first folder does not exist, and the second is the file
    // written above.
    const Case cases[] = {
        {folder_ / "gone" / "p.png", "No such file or directory"},
        {folder_ / "plain" / "p.png", "Not a directory"},
    };
    for (const Case& c : cases) {
        WorkProgress work;
        const ExportResult result =
            writeExportedPicture(state_, {{c.path.string(), PictureFormat::Png}, {40, 30}}, nullptr, work);
        ASSERT_FALSE(result) << c.path;
        EXPECT_EQ(result.failure(), (ExportFailure{ExportFailure::NotWritten, c.path.string(), c.reason}));
        EXPECT_EQ(exportFailureMessage(result.failure()),
                  "The picture could not be written:\n" + c.path.string() + "\n\n" + c.reason);
    }
    // Only "plain" is left: the failed exports created neither a file nor the missing folder.
    EXPECT_EQ(entries(), 1u);
}

}  // namespace
}  // namespace lumivane
