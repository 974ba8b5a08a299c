// lumivane-render: the finished picture of a design, without windows, for scripts.
#include <iostream>
#include <string>
#include <vector>

#include "app/headless/RenderCommand.h"
#include "app/headless/TextPrinterModule.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    lumivane::TextPrinterModule text(argc, argv);
    return lumivane::exitCode(lumivane::runRenderCommand(args, std::cout, std::cerr,
                                                         [&] { return text.printer(); }));
}
