#include "app/headless/RenderCommand.h"

#include <algorithm>

#include "app/headless/HeadlessPicture.h"
#include "app/headless/RenderArguments.h"
#include "app/ProgramVersion.h"
#include "document/DesignFile.h"
#include "model/ClampDesign.h"
#include "model/Defaults.h"
#include "model/Numeric.h"
#include "platform/ImageFile.h"

namespace lumivane {
namespace {

// The picture window's side in pixels at 15 twips per pixel, held to the
// sizes the renderer can make (a design file takes the window size as read).
std::int32_t sideFromTwips(std::int16_t twips) { return std::clamp(rnd(twips / 15.0), 1, maxRenderSide); }

// Step messages break lines with a carriage return; a terminal wants a line feed.
std::string withLineFeeds(std::string message) {
    std::replace(message.begin(), message.end(), '\r', '\n');
    return message;
}

}  // namespace

int runRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const std::function<void()>& prepareFonts) {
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
    const bool printsText = options.withText && std::any_of(state.design.textItems.begin(), state.design.textItems.end(),
                                                            [](const TextItem& t) { return !t.text.empty(); });
    if (printsText && prepareFonts) prepareFonts();
    const QImage picture = renderPicture(state, options);

    const char* format = a.format == ImageFormat::Png ? "PNG" : "BMP";
    if (const auto why = saveImageFile(picture, a.output, format, options.threads)) {
        err << "lumivane-render: cannot write " << a.output << ": " << *why << "\n";
        return RenderOutputFailed;
    }
    return RenderWritten;
}

}  // namespace lumivane
