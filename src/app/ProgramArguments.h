#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "chance/ChanceSeed.h"
#include "model/ExitStatus.h"
#include "model/Result.h"

namespace lumivane {

// What the windowed program's command line asks for.
enum class ProgramAction {
    Start,          // open the console, then the design file if one is given
    SetBackground,  // --set-background: the design as the desktop's background, without a window
    ShowHelp,       // --help: print the usage
    ShowVersion,    // --version
    ShowHelpFile,   // --help-file: print where the help file is found
};

struct ProgramArguments {
    ProgramAction action = ProgramAction::Start;
    // With Start: the design to open after start-up; with SetBackground: the design to set.
    std::optional<std::string> designPath;
    // With SetBackground: --dark, the design for dark mode alone.
    std::optional<std::string> darkDesignPath;
    // --random [--seed N], with SetBackground only: a design by chance instead of a file.
    ChanceRequest chance;
};

// Parses lumivane's command line (without the program name):
// [--help | --version | --help-file] or [--set-background [--dark DARK.lmv]]
// [--] [DESIGN.lmv] or --set-background --random [--seed N].
// A bad one fails with a reason of one line.
Result<ProgramArguments> parseProgramArguments(const std::vector<std::string>& args);

std::string programUsage();

// The design path as the program keeps it: absolute, so that the folder the
// Open and Save dialogs remember from it is the file's own. A relative path
// is taken from currentFolder.
std::string absoluteDesignPath(const std::string& given, const std::string& currentFolder);

// Answers what needs no window: help, version, the help file's place and
// usage errors (a reason and the usage on stderr), writing to out and err.
// Returns the exit status (Done, HelpFileMissing or UsageError), or nothing
// when the program is to start Qt (its windows, or --set-background).
// appFolder is where the program file stands.
std::optional<ExitStatus> answerWithoutWindows(const Result<ProgramArguments>& arguments,
                                               const std::string& appFolder, std::ostream& out, std::ostream& err);

}  // namespace lumivane
