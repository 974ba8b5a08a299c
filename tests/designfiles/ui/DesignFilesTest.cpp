// The one owner of the design's files: however a design comes in, the Open
// dialog next starts at it, and Undo returns to the design before it.
#include <optional>
#include <string>
#include <vector>

#include "design/DesignFile.h"
#include "history/ui/UndoRedo.h"
#include "picture/ui/PictureWindow.h"
#include "support/TempFolder.h"
#include "ui/ProgramFixture.h"

namespace lumivane::test {
namespace {

// Runs one test body over three ways a design can reach the program, with the way as the test's
// parameter. The fixture saves a design with known values to a temporary folder and hooks the file
// chooser and the messages, so no dialog waits for a user. `bringIn` then takes the route under
// test, and the recorded requests and messages show what the program asked for and said.
enum class Arrival { OpenFile, CommandLine, DroppedOnPicture };

void PrintTo(Arrival arrival, std::ostream* out) {
    // The names stand in the enumerators' order, because the enumerator's value is the index: a
    // new enumerator without a name here would read past the end.
    constexpr const char* names[] = {"OpenFile", "CommandLine", "DroppedOnPicture"};
    *out << names[static_cast<int>(arrival)];
}

class DesignFilesTest : public ProgramTest, public ::testing::WithParamInterface<Arrival> {
protected:
    DesignFilesTest() {
        commands().fileChooser = [this](const FileDialogRequest& r) {
            requests.push_back(r);
            return answer;
        };
        commands().messageShown = [this](const QString& m) { messages.push_back(m.toStdString()); };
        // A changed copy goes to the file while the program's own state stays as it was, so
        // pattern 7 and repeatX 3 can only get there by loading.
        AppState sphere = state;
        sphere.design.pattern = 7;
        sphere.design.repeatX = 3;
        EXPECT_TRUE(saveData(sphere, folder.path("sphere.lmv"), std::nullopt));
    }

    void bringIn(Arrival arrival, const std::string& path) {
        switch (arrival) {
            case Arrival::OpenFile:
                answer = ChosenFile{path, "sphere.lmv"};
                files->openFile();
                // With the answer empty again, the next `openFile` is a cancelled dialog.
                answer.reset();
                break;
            case Arrival::CommandLine: files->openDesignFile(path); break;
            case Arrival::DroppedOnPicture:
                emit windows.pictureWindow().designDropped(QString::fromStdString(path));
                break;
        }
    }

    TempFolder folder{"lumivane-design-files"};
    std::optional<ChosenFile> answer;
    std::vector<FileDialogRequest> requests;
    std::vector<std::string> messages;
};

TEST_P(DesignFilesTest, TheOpenDialogNextStartsAtTheDesignAndUndoReturnsToTheOneBefore) {
    const Design before = state.design;
    bringIn(GetParam(), folder.path("sphere.lmv"));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(state.design.pattern, 7);
    EXPECT_EQ(state.design.repeatX, 3);

    // The OpenFile route has already made a request of its own; without this the count below would
    // be two for it and one for the others.
    requests.clear();
    files->openFile();  // cancelled
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, kOpenDialogTitle);
    EXPECT_EQ(requests[0].folder, folder.path(""));
    EXPECT_EQ(requests[0].fileName, "sphere.lmv");

    windows.undoRedo().undo();
    EXPECT_EQ(state.design, before);
}

INSTANTIATE_TEST_SUITE_P(EveryWayIn, DesignFilesTest,
                         ::testing::Values(Arrival::OpenFile, Arrival::CommandLine, Arrival::DroppedOnPicture));

}  // namespace
}  // namespace lumivane::test
