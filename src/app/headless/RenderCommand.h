#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "raster/TextPrinter.h"

namespace lumivane {

// Exit statuses of lumivane-render.
enum RenderExit {
    RenderWritten = 0,
    RenderDesignUnreadable = 1,
    RenderUsageError = 2,
    RenderOutputFailed = 3,
    // A thumbnail whose texts cost more to print than kThumbnailTextCost.
    RenderThumbnailTooCostly = 4,
};

// Gives the printer for the picture's texts, or sets why there is none.
using TextPrinterSource = std::function<const TextPrinter*(std::string& why)>;

// Runs lumivane-render with its arguments (without the program name).
// Messages go to out and err. The text printer is asked for only when the
// picture has texts to print: starting a font system costs more than
// drawing a large picture.
int runRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const TextPrinterSource& textPrinter = {});

}  // namespace lumivane
