#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace lumivane {

// Exit statuses of lumivane-render.
enum RenderExit { RenderWritten = 0, RenderDesignUnreadable = 1, RenderUsageError = 2, RenderOutputFailed = 3 };

// Runs lumivane-render with its arguments (without the program name).
// Messages go to out and err. Printing texts needs Qt's font system:
// prepareFonts is called first when the picture has texts to print.
int runRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const std::function<void()>& prepareFonts = {});

}  // namespace lumivane
