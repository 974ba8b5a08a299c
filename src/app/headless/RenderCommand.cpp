#include "app/headless/RenderCommand.h"

#include <algorithm>

#include "app/headless/RenderArguments.h"
#include "app/ProgramVersion.h"
#include "design/DesignFile.h"
#include "picture/FinishedPicture.h"
#include "picture/PictureFile.h"
#include "model/ClampDesign.h"
#include "model/Defaults.h"
#include "model/Numeric.h"
#include "model/TwipScale.h"

namespace lumivane {
namespace {

// The picture window's side in pixels on the common screen, held to the
// sizes the renderer can make (a design file takes the window size as read).
std::int32_t sideFromTwips(std::int16_t twips) {
    return std::clamp(rnd(static_cast<double>(twips) / kCommonTwipsPerPixel), 1, maxRenderSide);
}

// Step messages break lines with a carriage return; a terminal wants a line feed.
std::string withLineFeeds(std::string message) {
    std::replace(message.begin(), message.end(), '\r', '\n');
    return message;
}

}  // namespace

int runRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const TextPrinterSource& textPrinter) {
    const ParsedArguments parsed = parseRenderArguments(args);
    if (!parsed.arguments) {
        err << "lumivane-render: " << parsed.error << "\n" << renderUsage();
        return RenderUsageError;
    }
    const RenderArguments& a = *parsed.arguments;
    if (a.help) {
        out << renderUsage();
        return RenderWritten;
    }
    if (a.version) {
        out << "lumivane-render " << programVersion() << "\n";
        return RenderWritten;
    }

    AppState state = startupState();
    if (a.designPath) {
        if (const auto message = readData(state, *a.designPath)) {
            err << "lumivane-render: " << *a.designPath << ": " << withLineFeeds(message->message()) << "\n";
            return RenderDesignUnreadable;
        }
        clampDesign(state.design);
    }

    PictureOptions options;
    options.width = a.width.value_or(sideFromTwips(state.design.pictureWidth));
    options.height = a.height.value_or(sideFromTwips(state.design.pictureHeight));
    options.withText = a.withText;
    options.withBorders = a.withBorders;
    options.threads = a.threads.value_or(hardwareThreads());
    // Fonts are started only for a picture that prints texts.
    const TextPrinter* printer = nullptr;
    if (printsText(state.design, options)) {
        std::string why = "no text printer";
        if (textPrinter) printer = textPrinter(why);
        if (!printer) {
            err << "lumivane-render: cannot print the texts: " << why << "\n";
            return RenderOutputFailed;
        }
    }
    const RasterSurface picture = renderPicture(state, options, printer);

    if (const auto why = writePictureFile(picture.view(), a.output, a.format, options.threads)) {
        err << "lumivane-render: cannot write " << a.output << ": " << *why << "\n";
        return RenderOutputFailed;
    }
    return RenderWritten;
}

}  // namespace lumivane
