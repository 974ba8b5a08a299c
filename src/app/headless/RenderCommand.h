#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/ExitStatus.h"
#include "model/Result.h"
#include "raster/TextPrinter.h"

namespace lumivane {

// Gives the printer for the picture's texts, or why there is none.
using TextPrinterSource = std::function<Result<const TextPrinter*>()>;

// Runs lumivane-render with its arguments (without the program name) and
// gives its exit status: Done, DesignUnreadable, UsageError, NotWritten (the
// output) or ThumbnailTooCostly. Messages go to out and err. The text
// printer is asked for only when the picture has texts to print: starting a
// font system costs more than drawing a large picture.
ExitStatus runRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                            const TextPrinterSource& textPrinter = {});

}  // namespace lumivane
