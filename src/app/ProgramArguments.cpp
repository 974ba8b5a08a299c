/*
 * Turns the command line into one checked request and answers the requests that need no window.
 * Parsing walks the arguments once, gathering an action, up to two design paths and the chance
 * settings, then tests the combinations when all are known. The first failure stops it and travels
 * back as a reason in the result, with nothing printed. The answering step takes that result and
 * either prints and gives an exit status, or gives nothing, which tells the caller to carry on
 * with the window or the background.
 */
#include "app/ProgramArguments.h"

#include <filesystem>

#include "app/ProgramVersion.h"
#include "help/HelpFile.h"

namespace lumivane {
namespace {

Failure fail(std::string why) { return {std::move(why)}; }

// An action that takes no design: help, version, the help file.
ProgramArguments actionOnly(ProgramAction action) {
    // Starts from fresh arguments, so a design path or option read before --help or --version is
    // dropped, not carried along.
    ProgramArguments arguments;
    arguments.action = action;
    return arguments;
}

// A design by chance is for the background only, and instead of a file.
Result<ProgramArguments> checkChance(const ProgramArguments& arguments) {
    // Comes before the test for random, so a chance request that is wrong in itself is refused
    // even when --random was not given.
    if (const Status chance = checkChanceRequest(arguments.chance); !chance) return chance.failure();
    if (!arguments.chance.random) return arguments;
    if (arguments.action != ProgramAction::SetBackground) return fail("--random goes with --set-background");
    if (arguments.designPath) return fail("--random and a design file cannot be used together");
    return arguments;
}

}  // namespace

// The parser does not read this text: an option, a rule or an exit status changed in the code has
// to be changed here by hand. It serves both as the answer to --help and as the tail of a usage
// error.
std::string programUsage() {
    return "Usage: lumivane [OPTION] [DESIGN.lmv]\n"
           "  or:  lumivane --set-background [DESIGN.lmv] [--dark DARK.lmv]\n"
           "  or:  lumivane --set-background --random [--seed N]\n"
           "Makes colour-gradient pictures for backgrounds, tiles and button faces.\n"
           "With DESIGN.lmv, opens that design file after start-up, as the Open File\n"
           "command does; a file that cannot be read is reported and the start-up design\n"
           "stays.\n"
           "\n"
           "Options:\n"
           "  -h, --help            show this help and exit\n"
           "      --version         show the version and exit\n"
           "      --help-file       show where the help file is found and exit\n"
           "      --set-background  make DESIGN.lmv (the start-up design without one) the\n"
           "                        desktop background, without a window, and exit: a\n"
           "                        picture for each screen at its own pixels, kept in\n"
           "                        $XDG_DATA_HOME/lumivane/backgrounds/, handed to Plasma,\n"
           "                        GNOME, Cinnamon, MATE, XFCE, the desktop portal or the\n"
           "                        X root window\n"
           "      --dark DARK.lmv   with --set-background: DARK.lmv for dark mode and\n"
           "                        DESIGN.lmv (or the start-up design) for light mode, on\n"
           "                        desktops that keep the two apart (GNOME's\n"
           "                        picture-uri-dark); elsewhere DESIGN.lmv alone is set\n"
           "      --random          with --set-background: a design made by chance instead\n"
           "                        of DESIGN.lmv; its seed is printed first (\"seed N\")\n"
           "      --seed N          with --random: the design of seed N (0 to\n"
           "                        18446744073709551615), the same on every machine;\n"
           "                        without it, a seed from the clock and the system's\n"
           "                        random device\n"
           "      --                take what follows as the design file, even if it starts\n"
           "                        with -\n"
           "\n"
           "Exit status:\n"
           "  0  the program ended\n"
           "  1  --help-file found no help file\n"
           "  2  usage error\n"
           "\n"
           "Exit status with --set-background:\n"
           "  0  the background is set\n"
           "  1  the design file could not be read\n"
           "  2  usage error\n"
           "  3  a picture could not be written; the background is as it was\n"
           "  4  no way to set a background here; stderr names the pictures\n"
           "  5  the desktop did not take them: refused, cancelled or no answer\n"
           "  6  with --dark: the desktop shows one background in both modes; DESIGN.lmv\n"
           "     was set, DARK.lmv was not\n";
}

// The arguments must come without the program's name, since the loop starts at index 0 and would
// take that name for the design file.
Result<ProgramArguments> parseProgramArguments(const std::vector<std::string>& args) {
    ProgramArguments out;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The size test lets a lone "-" through as a design file name, and an empty argument falls
        // to the check for empty names below. After "--" nothing is an option, so "-- -a.lmv"
        // opens "-a.lmv".
        if (!optionsEnded && a.size() > 1 && a[0] == '-') {
            // These three return at once, so what follows them is not looked at, but a mistake
            // before them still wins: "--help a b" shows the help, while "a b --help" fails at b.
            if (a == "--help" || a == "-h") return actionOnly(ProgramAction::ShowHelp);
            if (a == "--version") return actionOnly(ProgramAction::ShowVersion);
            if (a == "--help-file") return actionOnly(ProgramAction::ShowHelpFile);
            if (a == "--set-background") {
                out.action = ProgramAction::SetBackground;
                continue;
            }
            if (a == "--dark") {
                if (out.darkDesignPath) return fail("only one dark-mode design file may be given");
                if (i + 1 >= args.size()) return fail("--dark needs a design file");
                // Takes the next argument whatever it looks like and moves the index past it: in
                // "--dark -d.lmv" the name is "-d.lmv", not an unknown option.
                const std::string& dark = args[++i];
                if (dark.empty()) return fail("the dark-mode design file name is empty");
                out.darkDesignPath = dark;
                continue;
            }
            if (a == "--") {
                optionsEnded = true;
                continue;
            }
            // Three outcomes: a failure is passed on with its own reason, true means the argument
            // was a chance option and is dealt with, and false leaves it unknown.
            const Result<bool> chance = takeChanceOption(args, i, out.chance);
            if (!chance) return chance.failure();
            if (*chance) continue;
            return fail("unknown option " + a);
        }
        if (a.empty()) return fail("the design file name is empty");
        if (out.designPath) return fail("only one design file may be given");
        out.designPath = a;
    }
    // Tested only after the loop, so the order of options does not matter: "--dark d.lmv
    // --set-background" is as good as the other way round.
    if (out.darkDesignPath && out.action != ProgramAction::SetBackground)
        return fail("--dark is given with --set-background only");
    if (out.darkDesignPath && out.chance.random) return fail("--random and --dark cannot be used together");
    return checkChance(out);
}

std::string absoluteDesignPath(const std::string& given, const std::string& currentFolder) {
    // Joined, not normalised: "a/../b" leads elsewhere when a is a link.
    const std::filesystem::path path(given);
    // With no current folder known, a relative name is handed back as given. Otherwise "b.lmv" in
    // "/home/u" becomes "/home/u/b.lmv"; whether the file exists is not asked.
    if (path.is_absolute() || currentFolder.empty()) return given;
    return (std::filesystem::path(currentFolder) / path).string();
}

std::optional<ExitStatus> answerWithoutWindows(const Result<ProgramArguments>& arguments,
                                               const std::string& appFolder, std::ostream& out, std::ostream& err) {
    // Must come first, as a failed result holds no action to switch on. The reason and the usage
    // go to the error stream, leaving the normal output empty.
    if (!arguments) {
        err << "lumivane: " << arguments.failure().reason << "\n" << programUsage();
        return ExitStatus::UsageError;
    }
    switch (arguments->action) {
        case ProgramAction::Start:
        case ProgramAction::SetBackground:
            return std::nullopt;
        case ProgramAction::ShowHelp:
            out << programUsage();
            return ExitStatus::Done;
        case ProgramAction::ShowVersion:
            out << "lumivane " << programVersion() << "\n";
            return ExitStatus::Done;
        case ProgramAction::ShowHelpFile: {
            const std::string path = helpFilePath(appFolder);
            // On success the path stands alone on the normal output, so a script can read it; a
            // miss writes every candidate to the error stream and gives a status of its own.
            if (isRegularFile(path)) {
                out << path << "\n";
                return ExitStatus::Done;
            }
            err << "lumivane: no help file; looked for";
            for (const std::string& candidate : helpFileCandidates(appFolder)) err << " " << candidate;
            err << "\n";
            return ExitStatus::HelpFileMissing;
        }
    }
    // Every case above returns, so only an action without a case gets here, and it is treated like
    // a normal start.
    return std::nullopt;
}

}  // namespace lumivane
