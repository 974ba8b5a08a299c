#pragma once
#include <cstdint>

#include "model/Design.h"

namespace lumivane {

// The toolbar buttons' indexes, which are also their commands.
enum class ToolbarCommand : std::int16_t {
    Exit = 0,
    OpenFile = 1,
    SaveFileAs = 2,
    CopyToClipboard = 3,
    ShowOnMainScreen = 4,
    Rotate = 5,
    AddBorders = 6,
    AddText = 7,
    About = 8,
    Help = 9,
};

// The keys that run a toolbar command in the console, as a key sequence's
// portable text ("Ctrl+O"). A key runs its command exactly as a click on
// the button does.
struct CommandKey {
    ToolbarCommand command;
    const char* keys;
};
inline constexpr CommandKey kCommandKeys[] = {
    {ToolbarCommand::OpenFile, "Ctrl+O"},
    {ToolbarCommand::SaveFileAs, "Ctrl+S"},
    {ToolbarCommand::CopyToClipboard, "Ctrl+Shift+C"},
    {ToolbarCommand::Exit, "Ctrl+Q"},
};

// What the console does for a click on a toolbar button.
enum class CommandAction {
    None,              // nothing beyond the first steps
    EndProgram,        // at once: no question, nothing saved
    OpenFile,          // the file and picture commands' own step sequences
    SaveFileAs,
    CopyToClipboard,
    ShowOnMainScreen,
    OpenBorderDialog,  // borderDialogOpen set, the dialog shown without blocking the console
    OpenTextDialog,    // textDialogOpen set, the dialog shown without blocking the console
    RotatePattern,     // rotatePattern, then redraw the preview
    ShowAboutModal,    // the About box, blocking the console until it closes
    OpenHelpContents,  // the help file at its contents page, the console as owner
};

struct CommandPlan {
    // Every click first stops the tip's timer and hides the tip window (the
    // console does so before it asks for the plan). Then, for some
    // commands, the rainbow options window is closed
    // (rainbowWindowOpen = false, the window unloaded if it is loaded).
    bool closeRainbowWindow = false;
    CommandAction action = CommandAction::None;
    friend bool operator==(const CommandPlan&, const CommandPlan&) = default;
};

// The plan for a click on button `index`; any index outside 0..9 only takes
// the first steps.
CommandPlan planToolbarCommand(int index);

// Turns the pattern by negating its orientation: 1 and -1 take turns. The
// one value whose negation does not fit, -32768, stays as it is.
void rotatePattern(Design& design);

}  // namespace lumivane
