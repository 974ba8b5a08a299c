#include "console/ToolbarCommands.h"

#include <limits>

namespace lumivane {

CommandPlan planToolbarCommand(int index) {
    switch (index) {
        case static_cast<int>(ToolbarCommand::Exit):
            return {true, false, CommandAction::EndProgram};
        case static_cast<int>(ToolbarCommand::Rotate):
            // The rainbow options window stays as it is.
            return {true, false, CommandAction::RotatePattern};
        case static_cast<int>(ToolbarCommand::AddText):
            return {true, true, CommandAction::OpenTextDialog};
        case static_cast<int>(ToolbarCommand::About):
            return {true, true, CommandAction::ShowAboutModal};
        case static_cast<int>(ToolbarCommand::Help):
            return {true, true, CommandAction::OpenHelpContents};
        default:
            return {};
    }
}

void rotatePattern(Design& design) {
    // A failing step of a command is skipped: the overflowing negation leaves it unchanged.
    if (design.orientation == std::numeric_limits<std::int16_t>::min()) return;
    design.orientation = static_cast<std::int16_t>(-design.orientation);
}

}  // namespace lumivane
