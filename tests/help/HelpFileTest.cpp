/*
 * Checks where the help file is looked for, which page each request opens, and that the texts keep
 * up with the program. The lookup is tried first with made-up sets of existing files, then with
 * real folders on disk. Requests are turned into anchor names, and these, like the links between
 * pages, are searched for in the help file's source. The last test gathers the key names from the
 * program's own tables and looks for each in both the help file and the manual page.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "console/ToolbarCommands.h"
#include "help/HelpFile.h"
#include "history/HistoryKeys.h"
#include "background/BackgroundKeys.h"
#include "chance/ChanceKeys.h"
#include "export/ExportKeys.h"
#include "install/AppFolder.h"
#include "support/TempFolder.h"

namespace lumivane {
namespace {

TEST(HelpFile, ThePathHasExactlyOneSlashBeforeTheFileName) {
    struct Case {
        std::string folder;
        std::string path;
    };
    // With no help file in either place the answer is the path beside the program. A slash is
    // added only where the folder lacks one, so "/" gives "/Hueloom.hlp" and not "//Hueloom.hlp".
    const std::vector<Case> cases = {
        {"/opt/lumivane/", "/opt/lumivane/Hueloom.hlp"},
        {"/opt/lumivane", "/opt/lumivane/Hueloom.hlp"},
        {"/", "/Hueloom.hlp"},
    };
    for (const Case& c : cases) EXPECT_EQ(helpFilePath(c.folder), c.path) << c.folder;

    const std::string path = helpFilePath();
    // The plain join holds only if appFolder() ends with a slash.
    EXPECT_EQ(path, appFolder() + "Hueloom.hlp");
    EXPECT_EQ(path.find("//"), std::string::npos);
}

TEST(HelpFile, TheFileBesideTheProgramComesFirstThenTheSharedDataFolder) {
    struct Case {
        const char* folder;
        std::set<std::string> present;
        std::string found;
    };
    const std::vector<Case> cases = {
        // A build tree: the help file stands next to the program.
        {"/src/build/", {"/src/build/Hueloom.hlp"}, "/src/build/Hueloom.hlp"},
        // An installed program: bin/ beside share/lumivane/.
        {"/usr/bin/", {"/usr/share/lumivane/Hueloom.hlp"}, "/usr/share/lumivane/Hueloom.hlp"},
        {"/opt/lv/bin", {"/opt/lv/share/lumivane/Hueloom.hlp"}, "/opt/lv/share/lumivane/Hueloom.hlp"},
        // Both there: the one beside the program wins.
        {"/usr/bin/", {"/usr/bin/Hueloom.hlp", "/usr/share/lumivane/Hueloom.hlp"}, "/usr/bin/Hueloom.hlp"},
        // Neither: the viewer is asked for the one beside the program and reports it missing.
        {"/usr/bin/", {}, "/usr/bin/Hueloom.hlp"},
        // The root folder has no parent; the shared folder is /share/lumivane.
        {"/", {"/share/lumivane/Hueloom.hlp"}, "/share/lumivane/Hueloom.hlp"},
    };
    for (const Case& c : cases) {
        // Answers from the case's own set instead of the disk, so the result does not depend on
        // what is installed on the machine.
        const auto exists = [&](const std::string& path) { return c.present.count(path) > 0; };
        EXPECT_EQ(helpFilePath(c.folder, exists), c.found) << c.folder;
    }
}

TEST(HelpFile, AnInstalledLayoutOnDiskIsFound) {
    namespace fs = std::filesystem;
    const test::TempFolder temp("lumivane-help");
    const fs::path& root = temp.path();
    fs::create_directories(root / "bin");
    fs::create_directories(root / "share/lumivane");
    const std::string bin = (root / "bin").string();
    EXPECT_EQ(helpFilePath(bin), bin + "/Hueloom.hlp") << "nothing installed yet";

    std::ofstream((root / "share/lumivane/Hueloom.hlp").string()) << "<html></html>";
    EXPECT_EQ(helpFilePath(bin), (root / "share/lumivane/Hueloom.hlp").string());

    // A folder of that name is not the help file.
    fs::create_directories(root / "bin/Hueloom.hlp");
    // The lookup must ask for a file, not just for an existing path: the folder beside the program
    // is passed over and the shared file still found.
    EXPECT_EQ(helpFilePath(bin), (root / "share/lumivane/Hueloom.hlp").string());
    // The folder has to go first, or the file of the same name below could not be created.
    fs::remove(root / "bin/Hueloom.hlp");

    std::ofstream((root / "bin/Hueloom.hlp").string()) << "<html></html>";
    EXPECT_EQ(helpFilePath(bin), bin + "/Hueloom.hlp");
}

TEST(HelpFile, TheDialogsOpenTheirNumberedTopicsAndTheToolbarTheContents) {
    EXPECT_EQ(toolbarHelp(), (HelpRequest{HelpCommand::Contents, 0}));
    // The text and font dialogs share topic 10, so the later checks use only the text dialog's
    // request.
    EXPECT_EQ(textDialogHelp(), fontDialogHelp());
    EXPECT_EQ(textDialogHelp(), (HelpRequest{HelpCommand::Context, 10}));
    EXPECT_EQ(borderDialogHelp(), (HelpRequest{HelpCommand::Context, 11}));

    EXPECT_EQ(helpAnchor(toolbarHelp()), "contents");
    EXPECT_EQ(helpAnchor(textDialogHelp()), "topic10");
    EXPECT_EQ(helpAnchor(borderDialogHelp()), "topic11");
    // The contents command ignores its data.
    EXPECT_EQ(helpAnchor({HelpCommand::Contents, 11}), "contents");
}

// A file of the source tree, read whole.
std::string sourceText(const std::filesystem::path& inTree) {
    // Two folders up from tests/help is the root of the source tree, so inTree is given from
    // there. A file that cannot be opened yields an empty string, which is why the tests check for
    // empty text.
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "../.." / inTree, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string helpFileText() { return sourceText(std::filesystem::path("src/help") / kHelpFileName); }

// Collects what the pattern's first group captured, each text once. The pattern therefore needs at
// least one group.
std::set<std::string> matches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1].str());
    return found;
}

TEST(HelpFile, EveryPageARequestOrALinkNamesIsInTheFile) {
    const std::string text = helpFileText();
    ASSERT_FALSE(text.empty());
    // The raw string needs its "re" delimiter because the pattern itself contains a bracket
    // followed by a quote, which would end a plain one.
    const std::set<std::string> anchors = matches(text, std::regex(R"re(<a name="([^"]+)")re"));
    for (const HelpRequest request : {toolbarHelp(), textDialogHelp(), borderDialogHelp()})
        EXPECT_TRUE(anchors.count(helpAnchor(request))) << helpAnchor(request);
    // Only links starting with # are collected, that is, those to a place within the file.
    for (const std::string& link : matches(text, std::regex(R"re(<a href="#([^"]+)")re")))
        EXPECT_TRUE(anchors.count(link)) << "#" << link;
}

// Every key the program binds is told of in the help file and the manual page.
TEST(HelpFile, EveryKeyIsInTheHelpFileAndTheManualPage) {
    const std::string help = helpFileText();
    const std::string manual = sourceText("data/man/lumivane.h2m");
    ASSERT_FALSE(manual.empty());
    std::vector<std::string> keys = {kExportPictureKeys, kSetBackgroundKeys, kUndoKeys, kChanceDesignKeys};
    for (const CommandKey& key : kCommandKeys) keys.emplace_back(key.keys);
    for (const char* redo : kRedoKeys) keys.emplace_back(redo);
    for (const std::string& key : keys) {
        // In the help file the key must stand alone in bold, so a key that is merely part of a
        // longer one does not count. The manual page is searched for the bare text.
        EXPECT_NE(help.find("<b>" + key + "</b>"), std::string::npos) << key;
        EXPECT_NE(manual.find(key), std::string::npos) << key;
    }
}

}  // namespace
}  // namespace lumivane
