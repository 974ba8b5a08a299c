// libFuzzer target: any bytes opened as a design file, and a design that
// reads is validated, written back and read again unchanged, and built into
// the whole picture (tiles, borders and texts), so no file can make
// reading, saving or drawing crash, hang, lose data or allocate without
// bound. Its font system is FuzzFontSystem.cpp's.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "FuzzPictureSize.h"
#include "design/DesignCodec.h"
#include "model/ClampDesign.h"
#include "model/Defaults.h"
#include "support/ui/PictureImage.h"

namespace {

constexpr std::int32_t twipsPerPixel = 15;

// The picture window's own size in pixels, held to the fuzz targets' small
// sizes or one of their edges.
lumivane::PictureOptions pictureFor(const lumivane::Design& design, std::size_t inputSize) {
    const lumivane::fuzz::PictureSize size = lumivane::fuzz::pictureSizeFor(
        std::max(0, design.pictureWidth / twipsPerPixel), std::max(0, design.pictureHeight / twipsPerPixel), inputSize);
    lumivane::PictureOptions options;
    options.width = size.width;
    options.height = size.height;
    options.withBorders = true;
    options.withText = true;
    return options;
}

// A design that was read must write back and read again unchanged, or a
// save after an open would lose part of it.
void requireRoundTrip(const lumivane::AppState& opened) {
    const auto encoded = lumivane::encodeDesign(opened.design);
    lumivane::AppState reread = lumivane::startupState();
    if (!encoded || !lumivane::decodeDesign(encoded->bytes, reread) || !(reread.design == opened.design)) {
        std::fprintf(stderr, "design changed on writing it back and reading it again\n");
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lumivane::AppState state = lumivane::startupState();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!lumivane::decodeDesign(bytes, state)) return 0;  // a short file is refused, state untouched
    lumivane::clampDesign(state.design);
    requireRoundTrip(state);
    lumivane::renderPictureImage(state, pictureFor(state.design, size));
    return 0;
}
