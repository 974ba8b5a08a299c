// What one run of the program leaves for the next: the folders its dialogs
// start in and the designs on the desktop's recently used list, through the
// real commands, the user's answers given by stand-ins.
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "app/ui/DesignFileWindows.h"
#include "app/ui/WindowOwner.h"
#include "color/PaletteTable.h"
#include "console/ui/ConsoleWindow.h"
#include "designfiles/ui/DesignFiles.h"
#include "design/DesignCodec.h"
#include "export/ui/PictureExporter.h"
#include "gallery/ui/DesignsWindow.h"
#include "install/AppFolder.h"
#include "recent/StoreFiles.h"
#include "recent/ui/RecentPlaces.h"
#include "recent/ui/RecentlyUsedProbe.h"
#include "support/TempFolder.h"

namespace lumivane::test {
namespace {

namespace fs = std::filesystem;

// One run of the program as its entry point builds it, remembering in the
// test's own folders.
class ProgramRun {
public:
    explicit ProgramRun(const StoreFiles& files)
        : recent(files), palette(buildPalette()), windows(state, palette, &recent), console(state, windows) {
        windows.attachConsole(console);
        designFiles.emplace(state, windows.designFileWindows());
        windows.attachDesignFiles(*designFiles);
        console.startUp();
        commands().fileChooser = [this](const FileDialogRequest& r) {
            requests.push_back(r);
            return answer;
        };
        commands().bitmapQuestion = [] { return false; };
        commands().messageShown = [this](const QString& m) { messages.push_back(m.toStdString()); };
        windows.exporter().planChooser = [this](const ExportDialogRequest&) { return plan; };
        windows.exporter().messageShown = [this](const QString& m) { messages.push_back(m.toStdString()); };
    }

    // Open File (1) or Save File as (2) from the toolbar, the dialog answering `chosen`.
    void press(int button, std::optional<ChosenFile> chosen) {
        answer = std::move(chosen);
        auto* widget = console.findChild<QWidget*>(QStringLiteral("imgButton(%1)").arg(button));
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }
    std::string exportFolder() { return windows.exporter().dialogRequest(&console).folder; }

    AppState state;
    RecentPlaces recent;
    PaletteTable palette;
    WindowOwner windows;
    ConsoleWindow console;
    std::optional<DesignFiles> designFiles;
    std::optional<ChosenFile> answer;
    std::optional<ExportPlan> plan;
    std::vector<FileDialogRequest> requests;
    std::vector<std::string> messages;

private:
    DesignFileWindows& commands() { return static_cast<DesignFileWindows&>(windows.designFileWindows()); }
};

constexpr int kOpenButton = 1;
constexpr int kSaveButton = 2;

class RememberedAcrossRunsTest : public ::testing::Test {
protected:
    RememberedAcrossRunsTest() {
        for (const std::string& folder : {opened, saved, pictures}) fs::create_directories(folder);
    }

    test::TempFolder temp{"lumivane-remembered"};
    const StoreFiles files = storeFiles(temp.path("config"), temp.path("data"), std::nullopt);
    const std::string opened = temp.path("opened");
    const std::string saved = temp.path("saved");
    const std::string pictures = temp.path("pictures");
};

TEST_F(RememberedAcrossRunsTest, DesignsUsedStartTheNextRunsDialogsAndJoinTheRecentlyUsedList) {
    const std::string sky = opened + "/sky.lmv";
    const std::string copy = saved + "/copy.lmv";
    std::ofstream(sky, std::ios::binary) << encodeDesign(AppState().design)->bytes;
    {
        ProgramRun first(files);
        first.press(kOpenButton, ChosenFile{sky, "sky.lmv"});
        first.press(kSaveButton, ChosenFile{copy, "copy.lmv"});
        ASSERT_TRUE(first.messages.empty()) << first.messages.front();
        ASSERT_TRUE(fs::exists(copy));
        // Within a run each dialog keeps to its own folder, as it always did.
        ASSERT_EQ(first.requests.size(), 2u);
        EXPECT_EQ(first.requests[0].folder, appFolder());
        EXPECT_EQ(first.requests[1].folder, appFolder());
    }

    ProgramRun next(files);
    next.press(kOpenButton, std::nullopt);
    next.press(kSaveButton, std::nullopt);
    ASSERT_EQ(next.requests.size(), 2u);
    EXPECT_EQ(next.requests[0].folder, saved + "/");
    EXPECT_EQ(next.requests[1].folder, saved + "/");

    const auto listed = readRecentlyUsed(files.recentlyUsed);
    ASSERT_EQ(listed.size(), 2u);
    for (const std::string& design : {sky, copy}) {
        const ListedFile& file = listed.at("file://" + design);
        EXPECT_EQ(file.mimeType, "application/x-lumivane-design") << design;
        EXPECT_EQ(file.applications.count("Lumivane"), 1u) << design;
    }
}

TEST_F(RememberedAcrossRunsTest, TheFolderLastExportedToStartsTheNextRunsExport) {
    {
        ProgramRun first(files);
        first.plan = ExportPlan{{pictures + "/sky.png", PictureFormat::Png}, {40, 30}};
        first.windows.exportPicture();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !first.windows.busyState().busy(); }, 60000));
        ASSERT_TRUE(first.messages.empty()) << first.messages.front();
        ASSERT_TRUE(fs::exists(pictures + "/sky.png"));
    }
    {
        ProgramRun second(files);
        EXPECT_EQ(second.exportFolder(), pictures);
        // A picture that was not written leaves the folder remembered as it was.
        second.plan = ExportPlan{{temp.path("gone/sky.png"), PictureFormat::Png}, {40, 30}};
        second.windows.exportPicture();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !second.windows.busyState().busy(); }, 60000));
        EXPECT_EQ(second.messages.size(), 1u);
    }
    ProgramRun third(files);
    EXPECT_EQ(third.exportFolder(), pictures);
    // Designs were neither opened nor saved: the list was never made.
    EXPECT_FALSE(fs::exists(files.recentlyUsed));
}

// The designs one run opened and saved are the next run's recently used
// designs in its Designs window, the last one used first, before the
// built-in ones.
TEST_F(RememberedAcrossRunsTest, TheDesignsUsedComeFirstInTheNextRunsDesignsWindow) {
    const std::string sky = opened + "/sky.lmv";
    const std::string copy = saved + "/copy.lmv";
    std::ofstream(sky, std::ios::binary) << encodeDesign(AppState().design)->bytes;
    fs::create_directories(temp.path("built-in"));
    const std::string dusk = temp.path("built-in/dusk.lmv");
    fs::copy_file(sky, dusk);
    {
        ProgramRun first(files);
        first.press(kOpenButton, ChosenFile{sky, "sky.lmv"});
        first.press(kSaveButton, ChosenFile{copy, "copy.lmv"});
        ASSERT_TRUE(first.messages.empty()) << first.messages.front();
    }
    ProgramRun next(files);
    next.windows.designFolders = {temp.path("built-in")};
    next.windows.thumbnailFolder = temp.path("cache");
    next.windows.openDesignsWindow();
    ASSERT_NE(next.windows.designsWindow(), nullptr);
    const std::vector<GalleryEntry> expected = {{copy, "Copy", true}, {sky, "Sky", true}, {dusk, "Dusk", false}};
    EXPECT_EQ(next.windows.designsWindow()->entries(), expected);
}

}  // namespace
}  // namespace lumivane::test
