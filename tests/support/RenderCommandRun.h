#pragma once
// lumivane-render's command run in the test's own process, with no text
// printer to be had, and what it said.
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/RenderCommand.h"

namespace lumivane {

struct RenderRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline RenderRun render(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    RenderRun run;
    run.status = exitCode(runRenderCommand(args, out, err, TextPrinterSource{}));
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace lumivane
