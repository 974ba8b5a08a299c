#include "app/ProgramArguments.h"

#include <filesystem>

#include "app/ProgramVersion.h"
#include "help/HelpFile.h"

namespace lumivane {
namespace {

ProgramArguments fail(std::string why) { return {ProgramAction::UsageError, std::nullopt, std::move(why)}; }

}  // namespace

std::string programUsage() {
    return "Usage: lumivane [OPTION] [DESIGN.lmv]\n"
           "Makes colour-gradient pictures for backgrounds, tiles and button faces.\n"
           "With DESIGN.lmv, opens that design file after start-up, as the Open File\n"
           "command does; a file that cannot be read is reported and the start-up design\n"
           "stays.\n"
           "\n"
           "Options:\n"
           "  -h, --help       show this help and exit\n"
           "      --version    show the version and exit\n"
           "      --help-file  show where the help file is found and exit\n"
           "      --           take what follows as the design file, even if it starts with -\n"
           "\n"
           "Exit status:\n"
           "  0  the program ended\n"
           "  1  --help-file found no help file\n"
           "  2  usage error\n";
}

ProgramArguments parseProgramArguments(const std::vector<std::string>& args) {
    ProgramArguments out;
    bool optionsEnded = false;
    for (const std::string& a : args) {
        if (!optionsEnded && a.size() > 1 && a[0] == '-') {
            if (a == "--help" || a == "-h") return {ProgramAction::ShowHelp, std::nullopt, {}};
            if (a == "--version") return {ProgramAction::ShowVersion, std::nullopt, {}};
            if (a == "--help-file") return {ProgramAction::ShowHelpFile, std::nullopt, {}};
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
    return out;
}

std::string absoluteDesignPath(const std::string& given, const std::string& currentFolder) {
    // Joined, not normalised: "a/../b" leads elsewhere when a is a link.
    const std::filesystem::path path(given);
    if (path.is_absolute() || currentFolder.empty()) return given;
    return (std::filesystem::path(currentFolder) / path).string();
}

std::optional<int> answerWithoutWindows(const ProgramArguments& arguments, const std::string& appFolder,
                                        std::ostream& out, std::ostream& err) {
    switch (arguments.action) {
        case ProgramAction::Start:
            return std::nullopt;
        case ProgramAction::ShowHelp:
            out << programUsage();
            return ProgramOk;
        case ProgramAction::ShowVersion:
            out << "lumivane " << programVersion() << "\n";
            return ProgramOk;
        case ProgramAction::ShowHelpFile: {
            const std::string path = helpFilePath(appFolder);
            if (isRegularFile(path)) {
                out << path << "\n";
                return ProgramOk;
            }
            err << "lumivane: no help file; looked for";
            for (const std::string& candidate : helpFileCandidates(appFolder)) err << " " << candidate;
            err << "\n";
            return ProgramHelpFileMissing;
        }
        case ProgramAction::UsageError:
            break;
    }
    err << "lumivane: " << arguments.error << "\n" << programUsage();
    return ProgramUsageError;
}

}  // namespace lumivane
