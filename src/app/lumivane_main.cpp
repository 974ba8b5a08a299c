// The windowed program. Its command line is read before Qt starts: help,
// version and usage errors are answered without a window, and a design file
// named on it is opened once the console's start-up is done.
#include <QApplication>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/ProgramArguments.h"
#include "app/ui/WindowOwner.h"
#include "color/PaletteTable.h"
#include "console/ui/ConsoleWindow.h"
#include "document/AppFolder.h"
#include "document/DesignFile.h"
#include "model/AppState.h"
#include "model/ClampDesign.h"
#include "platform/AppIcon.h"
#include "platform/widgets/MessageBox.h"

namespace {

// Opens the design named on the command line after start-up: the file is
// read as the Open File command reads a chosen one; a file that cannot be
// read shows its step message and leaves the start-up design.
void openDesignFile(lumivane::ConsoleWindow& console, lumivane::AppState& state, const std::string& path) {
    if (const auto failure = lumivane::readData(state, path)) {
        lumivane::showStopMessage(&console, QString::fromStdString(failure->message()));
        return;
    }
    lumivane::clampDesign(state.design);
    console.refreshConsole(0);
}

std::string currentFolder() {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    return ec ? std::string() : folder.string();
}

}  // namespace

int main(int argc, char** argv) {
    const lumivane::ProgramArguments arguments =
        lumivane::parseProgramArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto status = lumivane::answerWithoutWindows(arguments, lumivane::appFolder(), std::cout, std::cerr))
        return *status;

    // Qt is handed the program's name alone, so no argument changes anything.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setWindowIcon(lumivane::appIcon());
    lumivane::AppState state;
    const lumivane::PaletteTable palette = lumivane::buildPalette();
    lumivane::WindowOwner windows(state, palette);
    lumivane::ConsoleWindow console(state, windows);
    windows.attachConsole(console);
    console.startUp();
    if (arguments.designPath)
        openDesignFile(console, state, lumivane::absoluteDesignPath(*arguments.designPath, currentFolder()));
    return QApplication::exec();
}
