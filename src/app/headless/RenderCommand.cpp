#include "app/headless/RenderCommand.h"

#include <algorithm>

#include "app/headless/RenderArguments.h"
#include "app/ProgramVersion.h"
#include "chance/ChanceDesign.h"
#include "design/DesignFile.h"
#include "picture/DesignThumbnail.h"
#include "picture/FinishedPicture.h"
#include "picture/PictureFile.h"
#include "picture/PicturePlace.h"
#include "picture/TextCost.h"
#include "model/ClampDesign.h"
#include "model/Defaults.h"
#include "model/Numeric.h"

namespace lumivane {
namespace {

// A side of the picture the design makes in its window, held to the sizes
// the renderer can make.
std::int32_t renderSide(int side) { return std::clamp(side, 1, maxRenderSide); }

ExitStatus notEnoughMemory(const PictureOptions& options, std::ostream& err) {
    err << "lumivane-render: cannot make a " << options.width << "x" << options.height
        << " picture: there is not enough memory for it\n";
    return ExitStatus::NotWritten;
}

ExitStatus written(const PictureBands& bands, const RenderArguments& a, const PictureOptions& options,
                   std::ostream& err) {
    if (const Status done = writePictureFile(bands, a.output, a.format, options.threads); !done) {
        err << "lumivane-render: cannot write " << a.output << ": " << done.failure().reason << "\n";
        return ExitStatus::NotWritten;
    }
    return ExitStatus::Done;
}

}  // namespace

ExitStatus runRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                            const TextPrinterSource& textPrinter) {
    const Result<RenderArguments> parsed = parseRenderArguments(args);
    if (!parsed) {
        err << "lumivane-render: " << parsed.failure().reason << "\n" << renderUsage();
        return ExitStatus::UsageError;
    }
    const RenderArguments& a = *parsed;
    if (a.help) {
        out << renderUsage();
        return ExitStatus::Done;
    }
    if (a.version) {
        out << "lumivane-render " << programVersion() << "\n";
        return ExitStatus::Done;
    }

    AppState state = startupState();
    if (a.designPath) {
        if (const StepStatus read = readData(state, *a.designPath); !read) {
            err << "lumivane-render: " << *a.designPath << ": " << withLineFeeds(read.failure().message()) << "\n";
            return ExitStatus::DesignUnreadable;
        }
        clampDesign(state.design);
    }
    if (a.chance.random) {
        const std::uint64_t seed = seedOf(a.chance);
        state.design = chanceDesign(seed);
        out << seedLine(seed) << "\n";
    }

    PictureOptions options;
    // Without a size, the picture the window would save for this design.
    const PictureSizePixels inWindow = designPicturePixels(state.design, state.working);
    options.width = a.width.value_or(renderSide(inWindow.width));
    options.height = a.height.value_or(renderSide(inWindow.height));
    options.dpi = a.dpi;
    options.withText = a.withText;
    options.withBorders = a.withBorders;
    options.threads = a.threads.value_or(hardwareThreads());
    // Fonts are started only for a picture that prints texts.
    const TextPrinter* printer = nullptr;
    if (printsText(state.design, options)) {
        const Result<const TextPrinter*> found =
            textPrinter ? textPrinter() : Result<const TextPrinter*>(Failure{"no text printer"});
        if (!found && !a.thumbnail) {
            err << "lumivane-render: cannot print the texts: " << found.failure().reason << "\n";
            return ExitStatus::NotWritten;
        }
        // A thumbnail is seen at a glance, and a thumbnail service may run
        // the renderer where no fonts can be reached: the picture without
        // its texts says more than no thumbnail.
        if (found) {
            printer = *found;
        } else {
            err << "lumivane-render: the texts are left out: " << found.failure().reason << "\n";
            options.withText = false;
        }
    }
    if (a.thumbnail) {
        // A thumbnail service makes thumbnails of whatever lands in a folder,
        // unasked: texts that would keep it busy for seconds get none.
        const Thumbnail thumbnail = makeThumbnail(state, options, printer, *a.thumbnail);
        if (thumbnail.outcome == ThumbnailOutcome::TextsTooCostly) {
            err << "lumivane-render: no thumbnail: the texts are too costly to print (" << thumbnail.textCost
                << ", at most " << kThumbnailTextCost << ")\n";
            return ExitStatus::ThumbnailTooCostly;
        }
        if (thumbnail.outcome == ThumbnailOutcome::NoMemory) return notEnoughMemory(options, err);
        return written(bandsOf(thumbnail.view()), a, options, err);
    }
    const RasterSurface picture = renderPicture(state, options, printer);
    if (!picture.hasPixels()) return notEnoughMemory(options, err);
    // A picture is drawn band by band as it is written: the whole of it
    // never stands in memory.
    return written(picture.bands(), a, options, err);
}

}  // namespace lumivane
