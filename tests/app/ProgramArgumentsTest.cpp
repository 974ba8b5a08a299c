// The windowed program's command line, read before any window exists.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ProgramArguments.h"
#include "app/ProgramVersion.h"
#include "support/TempFolder.h"

namespace lumivane {
namespace {

// A row without an action stands for a refusal, and then `error` must match the reason word for
// word. A row with one must parse, and both the action and the design path are compared.
TEST(ProgramArguments, ParsesEachFormOfTheCommandLine) {
    struct Case {
        std::vector<std::string> args;
        std::optional<ProgramAction> action;  // none: a usage error
        std::optional<std::string> design;
        std::string error;
    };
    // In the row "a.lmv --version --bogus" the expected design is none: a file named before
    // --version is dropped along with the bad option after it. A path is otherwise kept exactly as
    // typed, blanks included.
    const std::vector<Case> cases = {
        {{}, ProgramAction::Start, std::nullopt, ""},
        {{"tiles.lmv"}, ProgramAction::Start, "tiles.lmv", ""},
        {{"/home/me/My Designs/sky.lmv"}, ProgramAction::Start, "/home/me/My Designs/sky.lmv", ""},
        {{"--help"}, ProgramAction::ShowHelp, std::nullopt, ""},
        {{"-h"}, ProgramAction::ShowHelp, std::nullopt, ""},
        {{"--version"}, ProgramAction::ShowVersion, std::nullopt, ""},
        {{"--help-file"}, ProgramAction::ShowHelpFile, std::nullopt, ""},
        // The first of help and version wins, whatever follows.
        {{"a.lmv", "--version", "--bogus"}, ProgramAction::ShowVersion, std::nullopt, ""},
        // After "--" a name that starts with "-" is a file, and so is a lone "-".
        {{"--", "-odd.lmv"}, ProgramAction::Start, "-odd.lmv", ""},
        {{"-"}, ProgramAction::Start, "-", ""},
        {{"--bogus"}, std::nullopt, std::nullopt, "unknown option --bogus"},
        // Qt's own options are not taken: nothing but this parser reads the line.
        {{"-platform", "offscreen"}, std::nullopt, std::nullopt, "unknown option -platform"},
        {{"a.lmv", "b.lmv"}, std::nullopt, std::nullopt, "only one design file may be given"},
        {{""}, std::nullopt, std::nullopt, "the design file name is empty"},
        // The background from the start-up design or a file, the option before or after it.
        {{"--set-background"}, ProgramAction::SetBackground, std::nullopt, ""},
        {{"--set-background", "sky.lmv"}, ProgramAction::SetBackground, "sky.lmv", ""},
        {{"sky.lmv", "--set-background"}, ProgramAction::SetBackground, "sky.lmv", ""},
        {{"--set-background", "--", "-odd.lmv"}, ProgramAction::SetBackground, "-odd.lmv", ""},
        {{"--set-background", "--help"}, ProgramAction::ShowHelp, std::nullopt, ""},
        {{"--set-background", "a.lmv", "b.lmv"}, std::nullopt, std::nullopt,
         "only one design file may be given"},
    };
    for (const Case& c : cases) {
        const Result<ProgramArguments> parsed = parseProgramArguments(c.args);
        const std::string shown = c.args.empty() ? "(none)" : c.args.front();
        ASSERT_EQ(parsed.ok(), c.action.has_value()) << shown;
        if (!parsed) {
            EXPECT_EQ(parsed.failure().reason, c.error) << shown;
            continue;
        }
        EXPECT_EQ(parsed->action, *c.action) << shown;
        // Both sides are optionals, so a line without a file must give no path at all; an empty
        // string in its place would fail here.
        EXPECT_EQ(parsed->designPath, c.design) << shown;
    }
}

// What the program would say and return if it were run. An empty `status` means that nothing was
// answered and the caller has to go on and start Qt.
struct Answer {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// Parses the arguments and hands the result, good or failed, straight to answerWithoutWindows,
// with string streams in place of stdout and stderr. The default folder serves the tests that do
// not ask for the help file; the test that does passes a folder of its own, also with a closing
// slash.
Answer answer(const std::vector<std::string>& args, const std::string& appFolder = "/nowhere/bin/") {
    std::ostringstream out, err;
    const std::optional<ExitStatus> status = answerWithoutWindows(parseProgramArguments(args), appFolder, out, err);
    // exitCode is applied only where there is a status, so "no answer" stays distinct from exit
    // status 0.
    return {status ? std::optional(exitCode(*status)) : std::nullopt, out.str(), err.str()};
}

TEST(ProgramArguments, HelpVersionAndUsageErrorsAreAnsweredWithoutWindows) {
    const Answer help = answer({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, programUsage());
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with the words, not whether it contains them.
    EXPECT_EQ(help.out.rfind("Usage: lumivane ", 0), 0u);
    EXPECT_EQ(help.err, "");

    const Answer version = answer({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "lumivane " + programVersion() + "\n");

    // One line of reason, then the usage, all on stderr.
    const Answer bad = answer({"--frobnicate"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "lumivane: unknown option --frobnicate\n" + programUsage());

    // Starting Qt, for the windows or the background, is left to the caller.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{}, {"design.lmv"}, {"--set-background"}, {"--set-background", "a.lmv"}}) {
        const Answer start = answer(args);
        EXPECT_EQ(start.status, std::nullopt);
        // Joined, the two streams are empty only if both are, so one check covers stdout and
        // stderr.
        EXPECT_EQ(start.out + start.err, "");
    }
}

// --dark names the dark-mode design, before or after the light one, and
// only with --set-background.
TEST(ProgramArguments, DarkTakesTheDarkModeDesignWithSetBackgroundOnly) {
    // There is no action column, since each accepted row must come out as SetBackground. An empty
    // `error` is what marks a row as accepted.
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> design;
        std::optional<std::string> dark;
        std::string error;  // empty: parsed
    };
    // The word after --dark is taken as its value even when it begins with "-", so "-night.lmv"
    // needs no "--" before it, unlike a light design of such a name. A missing value and an empty
    // one are told apart by their messages.
    const Case cases[] = {
        {{"--set-background", "day.lmv", "--dark", "night.lmv"}, "day.lmv", "night.lmv", ""},
        {{"--dark", "night.lmv", "--set-background", "day.lmv"}, "day.lmv", "night.lmv", ""},
        {{"--set-background", "--dark", "night.lmv"}, std::nullopt, "night.lmv", ""},
        {{"--set-background", "--dark", "-night.lmv"}, std::nullopt, "-night.lmv", ""},
        {{"--set-background", "day.lmv", "--dark"}, std::nullopt, std::nullopt, "--dark needs a design file"},
        {{"--set-background", "--dark", ""}, std::nullopt, std::nullopt, "the dark-mode design file name is empty"},
        {{"--set-background", "--dark", "a.lmv", "--dark", "b.lmv"}, std::nullopt, std::nullopt,
         "only one dark-mode design file may be given"},
        {{"day.lmv", "--dark", "night.lmv"}, std::nullopt, std::nullopt, "--dark is given with --set-background only"},
        {{"--set-background", "--random", "--dark", "night.lmv"}, std::nullopt, std::nullopt,
         "--random and --dark cannot be used together"},
    };
    for (const Case& c : cases) {
        const Result<ProgramArguments> parsed = parseProgramArguments(c.args);
        const std::string shown = c.args.front() + " " + c.args.back();
        ASSERT_EQ(parsed.ok(), c.error.empty()) << shown;
        if (!parsed) {
            EXPECT_EQ(parsed.failure().reason, c.error) << shown;
            continue;
        }
        EXPECT_EQ(parsed->action, ProgramAction::SetBackground) << shown;
        // The light and the dark path are compared separately, so a parser that mixed them up when
        // --dark comes first would fail on the second row.
        EXPECT_EQ(parsed->designPath, c.design) << shown;
        EXPECT_EQ(parsed->darkDesignPath, c.dark) << shown;
    }
}

TEST(ProgramArguments, TheUsageNamesEveryOptionTheParserTakes) {
    const std::string usage = programUsage();
    // --dark is looked for apart from the list below because it cannot be parsed alone: without a
    // file name after it the line is refused.
    EXPECT_NE(usage.find("--dark DARK.lmv"), std::string::npos);
    for (const char* option : {"-h, --help", "--version", "--help-file", "--set-background", "--", "DESIGN.lmv"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
        // Only entries that are a complete long option are also parsed. This passes over "-h,
        // --help", which is a line of the usage and not an argument, "--" itself, whose length is
        // 2, and "DESIGN.lmv". It leaves --version, --help-file and --set-background, each of
        // which must be accepted alone.
        if (std::string(option).rfind("--", 0) == 0 && std::string(option).size() > 2) {
            EXPECT_TRUE(parseProgramArguments({option})) << option;
        }
    }
}

// The help file is asked for twice with the same program folder, first with no file in place and
// then with one under share/lumivane. The order matters, as the first half relies on the folders
// being bare.
TEST(ProgramArguments, HelpFileTellsWhereTheHelpFileIsOrThatItIsMissing) {
    namespace fs = std::filesystem;
    const test::TempFolder temp("lumivane-args");
    const fs::path& root = temp.path();
    fs::create_directories(root / "bin");
    // The slash at the end is needed because the expected path is made by plain joining: bin +
    // "Hueloom.hlp".
    const std::string bin = (root / "bin").string() + "/";

    // The refusal must name both places looked in: beside the program, and share/lumivane next to
    // the bin folder. For a program in /x/bin/ the second reads /x/share/lumivane/Hueloom.hlp,
    // with no ".." left in it.
    const Answer missing = answer({"--help-file"}, bin);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find(bin + "Hueloom.hlp"), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find((root / "share/lumivane/Hueloom.hlp").string()), std::string::npos) << missing.err;

    fs::create_directories(root / "share/lumivane");
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before the next call looks for it. The bin folder stays empty, so the search has to
    // go on past its first place.
    std::ofstream((root / "share/lumivane/Hueloom.hlp").string()) << "<html></html>";
    const Answer installed = answer({"--help-file"}, bin);
    EXPECT_EQ(installed.status, 0) << installed.err;
    EXPECT_EQ(installed.out, (root / "share/lumivane/Hueloom.hlp").string() + "\n");
}

TEST(ProgramArguments, ARelativeDesignPathIsTakenFromTheCurrentFolder) {
    struct Case {
        std::string given;
        std::string current;
        std::string kept;
    };
    // The path is joined as text, and none of these folders needs to exist. Exactly one slash
    // stands between the parts, whether the current folder ends in one ("/home/me/") or not
    // ("/home/me"); a path that is already absolute is left alone.
    const std::vector<Case> cases = {
        {"sky.lmv", "/home/me", "/home/me/sky.lmv"},
        {"designs/sky.lmv", "/home/me/", "/home/me/designs/sky.lmv"},
        {"/srv/sky.lmv", "/home/me", "/srv/sky.lmv"},
        // Not normalised: through a link, ".." leads elsewhere than the text says.
        {"../sky.lmv", "/home/me", "/home/me/../sky.lmv"},
        // With the current folder unknown, the path stays as given.
        {"sky.lmv", "", "sky.lmv"},
    };
    for (const Case& c : cases) EXPECT_EQ(absoluteDesignPath(c.given, c.current), c.kept) << c.given;
}

}  // namespace
}  // namespace lumivane
