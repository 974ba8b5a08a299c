/*
 * Checks the shortcuts in kAddedKeys against the help and manual sources, and against the keys
 * other commands hold; a shortcut left out of that array is covered by neither test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "background/BackgroundKeys.h"
#include "console/AccessKeys.h"
#include "console/ToolbarCommands.h"
#include "export/ExportKeys.h"
#include "history/HistoryKeys.h"
#include "text/TextKeys.h"

namespace lumivane {
namespace {

// A file that can't be opened gives an empty string, not an error, so callers must check for that
// before they search the text.
std::string sourceText(const char* inTree) {
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "../.." / inTree, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const char* const kAddedKeys[] = {kDrawerKeys, kNextWindowKeys, kPreviousWindowKeys, kNextTextTabKeys,
                                  kPreviousTextTabKeys};

TEST(AccessKeys, EveryKeyAddedForTheKeyboardIsInTheHelpFileAndTheManualPage) {
    const std::string help = sourceText("src/help/Hueloom.hlp");
    const std::string manual = sourceText("data/man/lumivane.h2m");
    ASSERT_FALSE(help.empty());
    ASSERT_FALSE(manual.empty());
    for (const char* keys : kAddedKeys) {
        // The help file must set the key in bold tags; the manual need only contain it.
        EXPECT_NE(help.find("<b>" + std::string(keys) + "</b>"), std::string::npos) << keys;
        EXPECT_NE(manual.find(keys), std::string::npos) << keys;
    }
}

TEST(AccessKeys, NoKeyAddedClashesWithAnotherCommandsKey) {
    std::set<std::string> taken = {kExportPictureKeys, kSetBackgroundKeys, kUndoKeys, "F1",
                                   // kept for two commands of their own
                                   "Ctrl+G", "Ctrl+R"};
    for (const char* keys : kRedoKeys) taken.insert(keys);
    for (const CommandKey& key : kCommandKeys) taken.insert(key.keys);
    // The insert fails on a key already in the set, so two added keys that equal each other are
    // caught as well.
    for (const char* keys : kAddedKeys) EXPECT_TRUE(taken.insert(keys).second) << keys << " is taken";
}

}  // namespace
}  // namespace lumivane
