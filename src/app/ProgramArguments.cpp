#include "app/ProgramArguments.h"

#include <filesystem>

#include "app/ProgramVersion.h"
#include "help/HelpFile.h"

namespace lumivane {
namespace {

Failure fail(std::string why) { return {std::move(why)}; }

}  // namespace

std::string programUsage() {
    return "Usage: lumivane [OPTION] [DESIGN.lmv]\n"
           "  or:  lumivane --set-background [DESIGN.lmv] [--dark DARK.lmv]\n"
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

Result<ProgramArguments> parseProgramArguments(const std::vector<std::string>& args) {
    ProgramArguments out;
    bool optionsEnded = false;
    bool darkNext = false;
    for (const std::string& a : args) {
        if (darkNext) {
            if (a.empty()) return fail("the dark-mode design file name is empty");
            out.darkDesignPath = a;
            darkNext = false;
            continue;
        }
        if (!optionsEnded && a.size() > 1 && a[0] == '-') {
            if (a == "--help" || a == "-h") return ProgramArguments{ProgramAction::ShowHelp, std::nullopt, std::nullopt};
            if (a == "--version") return ProgramArguments{ProgramAction::ShowVersion, std::nullopt, std::nullopt};
            if (a == "--help-file") return ProgramArguments{ProgramAction::ShowHelpFile, std::nullopt, std::nullopt};
            if (a == "--set-background") {
                out.action = ProgramAction::SetBackground;
                continue;
            }
            if (a == "--dark") {
                if (out.darkDesignPath) return fail("only one dark-mode design file may be given");
                darkNext = true;
                continue;
            }
            if (a == "--") {
                optionsEnded = true;
                continue;
            }
            return fail("unknown option " + a);
        }
        if (a.empty()) return fail("the design file name is empty");
        if (out.designPath) return fail("only one design file may be given");
        out.designPath = a;
    }
    if (darkNext) return fail("--dark needs a design file");
    if (out.darkDesignPath && out.action != ProgramAction::SetBackground)
        return fail("--dark is given with --set-background only");
    return out;
}

std::string absoluteDesignPath(const std::string& given, const std::string& currentFolder) {
    // Joined, not normalised: "a/../b" leads elsewhere when a is a link.
    const std::filesystem::path path(given);
    if (path.is_absolute() || currentFolder.empty()) return given;
    return (std::filesystem::path(currentFolder) / path).string();
}

std::optional<ExitStatus> answerWithoutWindows(const Result<ProgramArguments>& arguments,
                                               const std::string& appFolder, std::ostream& out, std::ostream& err) {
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
    return std::nullopt;
}

}  // namespace lumivane
