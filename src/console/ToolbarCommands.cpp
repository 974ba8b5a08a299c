#include "console/ToolbarCommands.h"

#include <limits>

namespace lumivane {

CommandPlan planToolbarCommand(int index) {
    switch (index) {
        case static_cast<int>(ToolbarCommand::Exit):
            return {false, CommandAction::EndProgram};
        // The file and picture commands close the rainbow window among their own steps.
        case static_cast<int>(ToolbarCommand::OpenFile):
            return {false, CommandAction::OpenFile};
        case static_cast<int>(ToolbarCommand::SaveFileAs):
            return {false, CommandAction::SaveFileAs};
        case static_cast<int>(ToolbarCommand::CopyToClipboard):
            return {false, CommandAction::CopyToClipboard};
        case static_cast<int>(ToolbarCommand::ShowOnMainScreen):
            return {false, CommandAction::ShowOnMainScreen};
        case static_cast<int>(ToolbarCommand::AddBorders):
            return {true, CommandAction::OpenBorderDialog};
        case static_cast<int>(ToolbarCommand::AddText):
            return {true, CommandAction::OpenTextDialog};
        case static_cast<int>(ToolbarCommand::Rotate):
            // The rainbow options window stays as it is.
            return {false, CommandAction::RotatePattern};
        case static_cast<int>(ToolbarCommand::About):
            return {true, CommandAction::ShowAboutModal};
        case static_cast<int>(ToolbarCommand::Help):
            return {true, CommandAction::OpenHelpContents};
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
