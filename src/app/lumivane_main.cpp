// The windowed program. It reads no command line: the console's start-up
// does everything, then the program runs on window events alone.
#include <QApplication>

#include "app/ui/WindowOwner.h"
#include "color/PaletteTable.h"
#include "console/ui/ConsoleWindow.h"
#include "model/AppState.h"

int main(int, char** argv) {
    // Qt is handed the program's name alone, so no argument changes anything.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    lumivane::AppState state;
    const lumivane::PaletteTable palette = lumivane::buildPalette();
    lumivane::WindowOwner windows(state, palette);
    lumivane::ConsoleWindow console(state, windows);
    windows.attachConsole(console);
    console.startUp();
    return QApplication::exec();
}
