#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace lumivane {

// Exit statuses of lumivane-render.
enum RenderExit { RenderWritten = 0, RenderDesignUnreadable = 1, RenderUsageError = 2, RenderOutputFailed = 3 };

// Runs lumivane-render with its arguments (without the program name). Needs
// a QGuiApplication for fonts. Messages go to out and err.
int runRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lumivane
