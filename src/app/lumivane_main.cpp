// The windowed program. It reads no command line: the console's start-up
// does everything, then the program runs on window events alone.
#include <QApplication>

#include "color/PaletteTable.h"
#include "color/frmColor.h"
#include "console/frmMain.h"
#include "console/frmRainbow.h"
#include "model/AppState.h"

int main(int, char** argv) {
    // Qt is handed the program's name alone, so no argument changes anything.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    lumivane::AppState state;
    const lumivane::PaletteTable palette = lumivane::BuildPalette();
    lumivane::frmColor picker(state, palette);
    lumivane::frmRainbow rainbow(state);
    lumivane::frmMain console(state, palette, picker, rainbow);
    console.startUp();
    return QApplication::exec();
}
