#pragma once
#include <functional>

#include "console/SecondaryWindows.h"
#include "model/AppState.h"

class QWidget;

namespace lumivane {

class ConsoleToolbar;

// The console's commands: the toolbar's buttons and their keys, F1 for the
// help file's contents, and the keys of Export Picture, Set as Desktop
// Background and a design by chance, which have no button. The toolbar's plan says what each
// button does; the other windows carry it out through `windows`.
class ConsoleCommands {
public:
    // `drawPreview` draws the console's preview anew; `endProgram` is what
    // Exit does, read when it runs.
    ConsoleCommands(AppState& state, SecondaryWindows& windows, ConsoleToolbar& toolbar,
                    std::function<void()> drawPreview, const std::function<void()>& endProgram);

    // Binds every key on `console`.
    void bindKeys(QWidget& console);
    // A click on toolbar button `index`, or its key.
    void run(int index);

private:
    AppState& state_;
    SecondaryWindows& windows_;
    ConsoleToolbar& toolbar_;
    std::function<void()> drawPreview_;
    const std::function<void()>& endProgram_;
};

}  // namespace lumivane
