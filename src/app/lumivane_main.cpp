// The windowed program. Its command line is read before Qt starts: help,
// version and usage errors are answered without a window, and a design file
// named on it is opened once the console's start-up is done.
// --set-background starts Qt without a window for the screens and the fonts;
// with --random it sets a design made by chance.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/DisplayBackend.h"
#include "app/ProgramArguments.h"
#include "app/ui/EndSignals.h"
#include "app/ui/FontConfigLoad.h"
#include "app/ui/WindowOwner.h"
#include "background/ui/BackgroundCommandLine.h"
#include "background/ui/ScreenSurvey.h"
#include "color/PaletteTable.h"
#include "console/ui/ConsoleWindow.h"
#include "designfiles/ui/DesignFiles.h"
#include "install/AppFolder.h"
#include "model/AppState.h"
#include "recent/StoreFiles.h"
#include "recent/ui/RecentPlaces.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeaksChecked = true;
#else
constexpr bool kLeaksChecked = false;
#endif

std::string currentFolder() {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    return ec ? std::string() : folder.string();
}

// lumivane --set-background: on the session's display, or on the offscreen
// platform where none answers, which shows no screen unless the user chose it.
int setBackground(char* program, const lumivane::ProgramArguments& arguments) {
    const lumivane::DisplayEnvironment environment = lumivane::currentDisplayEnvironment();
    std::string platformOption = "-platform";
    std::string platforms = lumivane::backgroundPlatforms(environment);
    std::vector<char*> qtArgv = {program, platformOption.data(), platforms.data(), nullptr};
    int qtArgc = 3;
    QGuiApplication app(qtArgc, qtArgv.data());
    const bool chosen = environment.qtPlatform && !environment.qtPlatform->empty();
    const bool display = chosen || QGuiApplication::platformName() != QLatin1String("offscreen");
    const std::vector<lumivane::ScreenArea> screens =
        display ? lumivane::windowSystemScreens() : std::vector<lumivane::ScreenArea>{};
    const int status = lumivane::exitCode(
        arguments.chance.random
            ? lumivane::runSetChanceBackground(lumivane::seedOf(arguments.chance), screens, std::cout, std::cerr)
            : lumivane::runSetBackground(arguments.designPath, screens, std::cout, std::cerr,
                                         arguments.darkDesignPath));
    // Everything is done and said: Qt's teardown (which loads the whole
    // font configuration only to free it) is left to the end of the process,
    // except where the leak checker looks at what the teardown leaves.
    if (!kLeaksChecked) {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const lumivane::Result<lumivane::ProgramArguments> parsed =
        lumivane::parseProgramArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto status = lumivane::answerWithoutWindows(parsed, lumivane::appFolder(), std::cout, std::cerr))
        return lumivane::exitCode(*status);
    const lumivane::ProgramArguments& arguments = *parsed;
    if (arguments.action == lumivane::ProgramAction::SetBackground) return setBackground(argv[0], arguments);

    // Qt is handed the program's name alone, so no argument of the user's
    // changes anything, and the display backend the session calls for.
    // Given as an argument, not in the environment, the choice stays with
    // this program and is not passed on to programs it starts.
    const std::optional<std::string> backend = lumivane::chooseDisplayBackend(lumivane::currentDisplayEnvironment());
    std::string platformOption = "-platform";
    std::string platform = backend.value_or("");
    std::vector<char*> qtArgv = {argv[0]};
    if (backend) qtArgv.insert(qtArgv.end(), {platformOption.data(), platform.data()});
    int qtArgc = static_cast<int>(qtArgv.size());
    qtArgv.push_back(nullptr);
    lumivane::FontConfigLoad fontConfig;
    QApplication app(qtArgc, qtArgv.data());
    fontConfig.wait();
    lumivane::AppState state;
    const lumivane::PaletteTable palette = lumivane::buildPalette();
    lumivane::RecentPlaces recent(lumivane::currentStoreFiles());
    lumivane::WindowOwner windows(state, palette, &recent);
    lumivane::ConsoleWindow console(state, windows);
    windows.attachConsole(console);
    lumivane::DesignFiles files(state, windows.designFileWindows());
    windows.attachDesignFiles(files);
    console.startUp();
    // The session's end closes the console, as the user does.
    lumivane::EndSignals endSignals([&console] { console.close(); });
    if (arguments.designPath)
        files.openDesignFile(lumivane::absoluteDesignPath(*arguments.designPath, currentFolder()));
    return QApplication::exec();
}
