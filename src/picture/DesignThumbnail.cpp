/*
 * Renders a design's picture and shrinks it to a thumbnail that owns its pixels, refusing before
 * any drawing when printing the texts would cost too much.
 */
#include "picture/DesignThumbnail.h"

#include <cstring>

#include "picture/TextCost.h"
#include "raster/AreaScale.h"

namespace lumivane {
namespace {

// The view's pixels in a block of their own, for a picture that fits already.
PixelBuffer ownCopy(const PixelImageView& view) {
    PixelBuffer copy = PixelBuffer::unfilled(view.width, view.height);
    if (copy.isEmpty()) return copy;
    std::uint32_t* out = copy.writable();
    // Rows are packed without gaps, as Thumbnail::view() assumes: at width 100, row 2 starts at
    // pixel 200.
    for (int y = 0; y < view.height; ++y)
        std::memcpy(out + static_cast<std::ptrdiff_t>(y) * view.width, view.row(y),
                    static_cast<std::size_t>(view.width) * 4);
    return copy;
}

}  // namespace

PixelImageView Thumbnail::view() const {
    return {reinterpret_cast<const unsigned char*>(pixels.pixels()), pixels.width(), pixels.height(),
            static_cast<std::ptrdiff_t>(pixels.width()) * 4};
}

Thumbnail makeThumbnail(const AppState& state, const PictureOptions& options, const TextPrinter* printer,
                        std::int32_t side) {
    Thumbnail made;
    PictureOptions drawn = options;
    if (!printer) drawn.withText = false;
    if (printsText(state.design, drawn)) {
        made.textCost = textPrintingCost(state.design, drawn);
        // A cost equal to the limit still passes; a refusal returns the cost with no pixels.
        if (made.textCost > kThumbnailTextCost) {
            made.outcome = ThumbnailOutcome::TextsTooCostly;
            return made;
        }
    }
    const RasterSurface picture = renderPicture(state, drawn, printer);
    PixelBuffer smaller;
    const PixelImageView view = picture.hasPixels() ? thumbnailOf(picture.view(), side, smaller) : PixelImageView{};
    // An empty `smaller` means the view still points into `picture`, which is destroyed on return,
    // so its pixels must be copied.
    if (view.pixels) made.pixels = smaller.isEmpty() ? ownCopy(view) : std::move(smaller);
    // Catches a failed render and a failed copy alike.
    if (made.pixels.isEmpty()) made.outcome = ThumbnailOutcome::NoMemory;
    return made;
}

}  // namespace lumivane
