// libFuzzer target: any bytes opened as a design file, and a design that
// reads is validated, written back and read again unchanged, and built into
// the whole picture (tiles, borders and texts), so no file can make
// reading, saving or drawing crash, hang, lose data or allocate without
// bound.
#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "design/DesignCodec.h"
#include "model/ClampDesign.h"
#include "model/Defaults.h"
#include "support/ui/PictureImage.h"

namespace {

// Big enough for every pattern to run several bands and for the texts to
// land on the picture, small enough for thousands of runs a second.
constexpr std::int32_t maxPictureWidth = 96;
constexpr std::int32_t maxPictureHeight = 64;
constexpr std::int32_t twipsPerPixel = 15;
constexpr std::int32_t stripThickness = 3;

// The picture window's own size in pixels, held to the bounds above. Some
// input lengths choose an edge instead: a 1 × 1 picture, one with no
// columns or no rows, and strips that keep the window's full width or
// height (up to 2184 pixels, where extent × midPosition and the like leave
// 16 bits) but only a few pixels across, so they stay cheap. The reader
// ignores bytes after the last border, so the fuzzer reaches every edge by
// trailing bytes.
lumivane::PictureOptions pictureFor(const lumivane::Design& design, std::size_t inputSize) {
    const std::int32_t windowWidth = std::max(0, design.pictureWidth / twipsPerPixel);
    const std::int32_t windowHeight = std::max(0, design.pictureHeight / twipsPerPixel);
    lumivane::PictureOptions options;
    options.width = std::min(windowWidth, maxPictureWidth);
    options.height = std::min(windowHeight, maxPictureHeight);
    switch (inputSize % 16) {
        case 0: options.width = options.height = 1; break;
        case 1: options.width = 0; break;
        case 2: options.height = 0; break;
        case 3: options = {windowWidth, std::min(windowHeight, stripThickness)}; break;
        case 4: options = {std::min(windowWidth, stripThickness), windowHeight}; break;
        default: break;
    }
    options.withBorders = true;
    options.withText = true;
    return options;
}

// A design that was read must write back and read again unchanged, or a
// save after an open would lose part of it.
void requireRoundTrip(const lumivane::AppState& opened) {
    const lumivane::EncodedDesign encoded = lumivane::encodeDesign(opened.design);
    lumivane::AppState reread = lumivane::startupState();
    if (encoded.error || lumivane::decodeDesign(encoded.bytes, reread) || !(reread.design == opened.design)) {
        std::fprintf(stderr, "design changed on writing it back and reading it again\n");
        std::abort();
    }
}

}  // namespace

// Fontconfig keeps what it parsed from its configuration until the process
// ends; that one-time cache is not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// Text printing needs fonts, and fonts need an application object; one
// lives for the whole run on the offscreen platform. The font database is
// filled here, once, so the first input does not carry its allocations.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication* application = new QGuiApplication(*argc, *argv);
    (void)application;
    (void)QFontDatabase::families();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lumivane::AppState state = lumivane::startupState();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (lumivane::decodeDesign(bytes, state)) return 0;  // a short file is refused, state untouched
    lumivane::clampDesign(state.design);
    requireRoundTrip(state);
    lumivane::renderPictureImage(state, pictureFor(state.design, size));
    return 0;
}
