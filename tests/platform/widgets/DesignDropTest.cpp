// Files dragged from a file manager onto the console and the picture window,
// delivered to the window as the window system does (enter, move, drop), so
// the drop reaches whichever control stands under the pointer.
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <utility>

#include "design/DesignFile.h"
#include "picture/ui/PictureWindow.h"
#include "support/TempFolder.h"
#include "ui/ProgramFixture.h"

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

// Where the files are dropped: the console, the picture, a text label on it.
enum class Target { Console, Picture, PictureLabel };
// Opens and ReportedAsOpenFileDoes both mean the drop is accepted; they differ in what follows, a
// changed design or the messages a failed opening shows. Refused means that none of the three
// events is accepted and nothing happens later.
enum class Outcome { Opens, ReportedAsOpenFileDoes, Refused };

// The table of cases is built before any test's folder exists, so each case holds a function that
// makes its URLs once the folder is there. The lambdas capture nothing, which lets them convert to
// a plain function pointer.
struct DropCase {
    const char* name;
    QList<QUrl> (*urls)(const TempFolder& folder);
    Outcome outcome;
};

// GoogleTest finds these overloads through the argument's namespace and uses them to print a
// parameter, here by its readable name.
void PrintTo(const DropCase& drop, std::ostream* out) { *out << drop.name; }
void PrintTo(Target target, std::ostream* out) { *out << static_cast<int>(target); }

QUrl local(const TempFolder& folder, const char* name) {
    return QUrl::fromLocalFile(QString::fromStdString(folder.path(name)));
}

// A drop is judged without looking at the file's contents: junk.lmv is accepted and fails only
// when opened. The name alone is not enough either, since the folder designs.lmv is refused, as
// are a remote file and two files at once, even the same one twice.
const DropCase kDropCases[] = {
    {"Design", [](const TempFolder& f) { return QList<QUrl>{local(f, "sphere.lmv")}; }, Outcome::Opens},
    {"DamagedDesign", [](const TempFolder& f) { return QList<QUrl>{local(f, "junk.lmv")}; },
     Outcome::ReportedAsOpenFileDoes},
    {"Picture", [](const TempFolder& f) { return QList<QUrl>{local(f, "sky.png")}; }, Outcome::Refused},
    {"FolderNamedLikeADesign", [](const TempFolder& f) { return QList<QUrl>{local(f, "designs.lmv")}; },
     Outcome::Refused},
    {"TwoDesigns", [](const TempFolder& f) { return QList<QUrl>{local(f, "sphere.lmv"), local(f, "sphere.lmv")}; },
     Outcome::Refused},
    {"RemoteDesign", [](const TempFolder&) { return QList<QUrl>{QUrl(QStringLiteral("https://example.org/sphere.lmv"))}; },
     Outcome::Refused},
};

// The parameter is a pair, the target first and the case second; caseName() and the structured
// binding in the test rely on that order.
class DesignDropTest : public ProgramTest, public ::testing::WithParamInterface<std::tuple<Target, DropCase>> {
protected:
    DesignDropTest() {
        commands().messageShown = [this](const QString& m) { messages.push_back(m.toStdString()); };
        state.design.textItems[0].text = "Drop here";
        state.design.textItems[0].x = 20;
        state.design.textItems[0].y = 10;

        // The saved design is a changed copy, so the running state keeps its own values and an
        // opened file can be told by its pattern 7 and repeat 3.
        AppState sphere = state;
        sphere.design.pattern = 7;
        sphere.design.repeatX = 3;
        // An EXPECT, because GoogleTest's ASSERT macros return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(saveData(sphere, folder.path("sphere.lmv"), std::nullopt));
        std::ofstream(folder.path("junk.lmv"), std::ios::binary) << "junk";
        std::ofstream(folder.path("sky.png"), std::ios::binary) << "\x89PNG\r\n\x1a\n";
        fs::create_directory(folder.path("designs.lmv"));
    }

    // The target's window, shown, and the point in it where the files land.
    std::pair<QWidget*, QPoint> dropPlace(Target target) {
        if (target == Target::Console) return {&console, console.rect().center()};
        PictureWindow& picture = windows.pictureWindow();
        picture.showPicture();
        picture.applyTextItems();
        if (target == Target::Picture) return {&picture, picture.rect().center()};
        auto* label = in<QWidget>(picture, QStringLiteral("lblText(0)"));
        // The point is given in the picture window's coordinates, since the events go to that
        // window and not to the label.
        return {&picture, label->mapTo(&picture, label->rect().center())};
    }

    TempFolder folder{"lumivane-design-drop"};
    std::vector<std::string> messages;
};

// Sends the three events of a drag, checks that the design is still untouched, and only then lets
// the event loop run and checks the outcome.
TEST_P(DesignDropTest, OneDesignOpensAfterTheDropAndAnythingElseIsRefused) {
    const auto& [target, drop] = GetParam();
    const auto [window, at] = dropPlace(target);
    ASSERT_NE(window->windowHandle(), nullptr);
    const Design before = state.design;

    // The events keep only a pointer to this data, so it has to outlive all three.
    QMimeData data;
    data.setUrls(drop.urls(folder));
    // Shift proposes a move; a design is only ever copied, never taken away.
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &move);
    QDropEvent dropped(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &dropped);

    const bool taken = drop.outcome != Outcome::Refused;
    EXPECT_EQ(enter.isAccepted(), taken);
    EXPECT_EQ(move.isAccepted(), taken);
    EXPECT_EQ(dropped.isAccepted(), taken);
    if (taken) {
        EXPECT_EQ(move.dropAction(), Qt::CopyAction);
        EXPECT_EQ(dropped.dropAction(), Qt::CopyAction);
    }
    // Nothing is read, and no message shown, inside the drop itself.
    EXPECT_EQ(state.design, before);
    EXPECT_TRUE(messages.empty());

    // An accepted file is opened here, in work the drop left for the event loop. For a refused
    // drop the same turn shows that nothing was left waiting.
    QCoreApplication::processEvents();
    switch (drop.outcome) {
        case Outcome::Opens:
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(state.design.pattern, 7);
            EXPECT_EQ(state.design.repeatX, 3);
            EXPECT_TRUE(option(7)->isChecked());
            EXPECT_TRUE(windows.pictureWindow().isVisible());
            break;
        case Outcome::ReportedAsOpenFileDoes: {
            EXPECT_EQ(state.design, before);
            // Takes the drop's messages out and leaves the list empty, so that it then collects
            // only those of the button's opening.
            const std::vector<std::string> fromDrop = std::exchange(messages, {});
            ASSERT_FALSE(fromDrop.empty());
            // Answers the file dialog with the same damaged file, so both ways of opening it can
            // be compared message by message.
            commands().fileChooser = [this](const FileDialogRequest&) {
                return std::optional<ChosenFile>{{folder.path("junk.lmv"), "junk.lmv"}};
            };
            click(in<QWidget>(console, QStringLiteral("imgButton(1)")));
            EXPECT_EQ(fromDrop, messages);
            break;
        }
        case Outcome::Refused:
            EXPECT_EQ(state.design, before);
            EXPECT_TRUE(messages.empty());
            break;
    }
}

// The target's value is the index into the array, so its order must match the enum: the case
// "Design" with Target::Picture becomes "DesignOnPicture". GoogleTest needs these names to be
// unique and free of spaces.
std::string caseName(const ::testing::TestParamInfo<DesignDropTest::ParamType>& info) {
    const char* targets[] = {"OnConsole", "OnPicture", "OnPictureLabel"};
    return std::string(std::get<1>(info.param).name) + targets[static_cast<int>(std::get<0>(info.param))];
}

// Each target meets each case: 3 targets × 6 cases give 18 tests.
INSTANTIATE_TEST_SUITE_P(FileManagerDrops, DesignDropTest,
                         ::testing::Combine(::testing::Values(Target::Console, Target::Picture, Target::PictureLabel),
                                            ::testing::ValuesIn(kDropCases)),
                         caseName);

}  // namespace
}  // namespace lumivane::test
