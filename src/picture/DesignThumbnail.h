#pragma once
#include <cstdint>

#include "model/AppState.h"
#include "picture/FinishedPicture.h"
#include "raster/PixelBuffer.h"
#include "raster/PixelImageView.h"
#include "raster/TextPrinter.h"

namespace lumivane {

// How a thumbnail's making ended.
enum class ThumbnailOutcome {
    Made,
    TextsTooCostly,  // the texts would cost more than kThumbnailTextCost to print: nothing drawn
    NoMemory,        // the picture or its smaller copy found no memory
};

struct Thumbnail {
    ThumbnailOutcome outcome = ThumbnailOutcome::Made;
    // What printing the texts would cost, when they are printed.
    std::int64_t textCost = 0;
    // The thumbnail's own pixels, without a print size.
    PixelBuffer pixels;

    PixelImageView view() const;
};

// The thumbnail of the design's picture, as lumivane-render --thumbnail and
// the Designs window make it: the finished picture of `options` drawn whole
// and made smaller by area averaging to fit in side × side pixels, its
// proportions kept (a picture that fits already keeps its size). Texts are
// printed only through `printer`, and a design whose texts would print
// longer than a thumbnail may take gets none.
Thumbnail makeThumbnail(const AppState& state, const PictureOptions& options, const TextPrinter* printer,
                        std::int32_t side);

}  // namespace lumivane
