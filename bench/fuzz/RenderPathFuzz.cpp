// libFuzzer target: any bytes taken the whole way lumivane-render takes a
// design file to a picture file, so that no file a thumbnail service hands
// over can make drawing, scaling or encoding crash, hang or allocate without
// bound. A design that reads is clamped as opening a file clamps it, drawn
// as the finished picture on the Qt-free surface (tiles, borders, and with
// LUMIVANE_FUZZ_TEXTS its texts through Qt's fonts), written as BMP and PNG
// to memory band by band, then made a thumbnail and written again. Every
// file is read back and must hold exactly the pixels it was given.
#include <libdeflate.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "FuzzPictureSize.h"
#include "design/DesignCodec.h"
#include "model/ClampDesign.h"
#include "model/Defaults.h"
#include "picture/FinishedPicture.h"
#include "picture/PicturePlace.h"
#include "picture/TextCost.h"
#include "raster/AreaScale.h"
#include "raster/BmpWriter.h"
#include "raster/PngWriter.h"
#ifdef LUMIVANE_FUZZ_TEXTS
#include "platform/QtTextPrinter.h"
#endif

namespace {

using namespace lumivane;

void fail(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::abort();
}

// What lumivane-render's command line would choose, taken from the input's
// last four bytes (trailing bytes the reader ignores, or the last border's
// colour): the thumbnail's side, the threads, the borders, the texts'
// resolution, and a sink that takes only so many bytes.
struct Choices {
    std::int32_t thumbnailSide = 256;
    unsigned threads = 1;
    bool withBorders = true;
    int dpi = 96;
    bool limitBmp = false;
    bool limitPng = false;
    std::size_t sinkLimit = 0;
};

Choices choicesOf(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t* last = data + size - 4;
    Choices c;
    c.thumbnailSide = last[0] == 0xff ? 16384 : last[0] + 1;
    c.threads = 1u + (last[1] & 3u);
    c.withBorders = (last[1] & 4u) == 0;
    constexpr int dpis[] = {96, 192, 24, 2400};
    c.dpi = dpis[(last[1] >> 3) & 3u];
    c.limitBmp = (last[1] & 0x20u) != 0;
    c.limitPng = (last[1] & 0x40u) != 0;
    c.sinkLimit = last[2] | std::size_t{last[3]} << 8;
    return c;
}

struct Encoded {
    bool written = false;
    std::string bytes;
};

// A picture file written to memory; a sink with a limit refuses the bytes
// that would take it past that many.
Encoded encode(const PictureBands& picture, bool bmp, unsigned threads, std::size_t limit = SIZE_MAX) {
    Encoded out;
    const ByteSink sink = [&](const unsigned char* bytes, std::size_t count) {
        if (count > limit - out.bytes.size()) return false;
        out.bytes.append(reinterpret_cast<const char*>(bytes), count);
        return true;
    };
    out.written = bmp ? writeBmp24Bands(picture, sink, threads) : writePngBands(picture, sink, {.threads = threads});
    return out;
}

// The checks below are the target's own, not code under test: the fuzzer
// need not follow their branches, which would cost more than the drawing.
#define UNWATCHED __attribute__((no_sanitize("coverage")))

UNWATCHED std::uint32_t le32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

UNWATCHED std::uint32_t be32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

// A row of the picture as the files store it: three bytes a pixel, red
// first for a PNG, blue first for a bitmap.
UNWATCHED std::string packedRow(const PixelImageView& picture, int y, bool blueFirst) {
    std::string row(static_cast<std::size_t>(picture.width) * 3, '\0');
    const std::uint32_t* pixels = picture.row(y);
    for (std::size_t x = 0; x < static_cast<std::size_t>(picture.width); ++x)
        for (std::size_t c = 0; c < 3; ++c)
            row[3 * x + c] = static_cast<char>(pixels[x] >> (blueFirst ? 8 * c : 16 - 8 * c));
    return row;
}

// The bitmap holds the picture's pixels: bottom row first, rows padded with
// zeros to four bytes.
UNWATCHED void requireBmpOf(const std::string& file, const PixelImageView& picture) {
    const std::size_t pixelBytes = static_cast<std::size_t>(picture.width) * 3;
    const std::size_t rowBytes = (pixelBytes + 3) & ~std::size_t{3};
    if (file.size() != 54 + rowBytes * static_cast<std::size_t>(picture.height) || file.compare(0, 2, "BM") != 0 ||
        le32(file, 18) != static_cast<std::uint32_t>(picture.width) ||
        le32(file, 22) != static_cast<std::uint32_t>(picture.height))
        fail("the bitmap's header does not match its picture");
    for (int y = 0; y < picture.height; ++y) {
        const std::size_t row = 54 + static_cast<std::size_t>(picture.height - 1 - y) * rowBytes;
        if (file.compare(row, pixelBytes, packedRow(picture, y, true)) != 0)
            fail("the bitmap's pixels are not the picture's");
        if (file.compare(row + pixelBytes, rowBytes - pixelBytes, std::string(rowBytes - pixelBytes, '\0')) != 0)
            fail("a bitmap row is padded with other bytes than zeros");
    }
}

// The PNG is well formed (every chunk's check right, IHDR first, IEND
// last) and its one zlib stream inflates to the picture's rows, each
// unfiltered.
UNWATCHED void requirePngOf(const std::string& file, const PixelImageView& picture) {
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    if (file.compare(0, signature.size(), signature) != 0) fail("the PNG has no signature");
    std::string stream;
    std::string lastType;
    std::size_t at = signature.size();
    while (at + 12 <= file.size()) {
        const std::size_t length = be32(file, at);
        if (length > file.size() - at - 12) fail("a PNG chunk runs past the file's end");
        const std::string type = file.substr(at + 4, 4);
        const auto* typeAndData = reinterpret_cast<const unsigned char*>(file.data() + at + 4);
        if (libdeflate_crc32(0, typeAndData, length + 4) != be32(file, at + 8 + length)) fail("a PNG chunk's check is wrong");
        if (lastType.empty() && (type != "IHDR" || be32(file, at + 8) != static_cast<std::uint32_t>(picture.width) ||
                                 be32(file, at + 12) != static_cast<std::uint32_t>(picture.height)))
            fail("the PNG's header does not match its picture");
        if (type == "IDAT") stream.append(file, at + 8, length);
        lastType = type;
        at += 12 + length;
    }
    if (at != file.size() || lastType != "IEND") fail("the PNG does not end with IEND");

    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 3 + 1;
    std::string rows(rowBytes * static_cast<std::size_t>(picture.height), '\0');
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    const libdeflate_result result =
        libdeflate_zlib_decompress(inflater, stream.data(), stream.size(), rows.data(), rows.size(), nullptr);
    libdeflate_free_decompressor(inflater);
    if (result != LIBDEFLATE_SUCCESS) fail("the PNG's rows do not inflate to the picture's size");
    for (int y = 0; y < picture.height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * rowBytes;
        if (rows[row] != 0) fail("a PNG row is filtered");
        if (rows.compare(row + 1, rowBytes - 1, packedRow(picture, y, false)) != 0)
            fail("the PNG's pixels are not the picture's");
    }
}

struct Files {
    Encoded bmp;
    Encoded png;
};

// Both files of a picture; a sink with a limit must take the file's first
// bytes and fail just when the whole is longer.
Files filesOf(const PictureBands& picture, const Choices& choices) {
    Files files{encode(picture, true, choices.threads), encode(picture, false, choices.threads)};
    if (files.bmp.written != files.png.written) fail("one format was written and the other not");
    for (const Encoded* whole : {&files.bmp, &files.png}) {
        const bool bmp = whole == &files.bmp;
        if (!(bmp ? choices.limitBmp : choices.limitPng)) continue;
        const Encoded cut = encode(picture, bmp, choices.threads, choices.sinkLimit);
        if (cut.written != (whole->written && whole->bytes.size() <= choices.sinkLimit) ||
            whole->bytes.compare(0, cut.bytes.size(), cut.bytes) != 0)
            fail("a sink that takes fewer bytes did not get the file's first bytes, or its refusal went unnoticed");
    }
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AppState state = startupState();
    if (!decodeDesign(std::string_view(reinterpret_cast<const char*>(data), size), state)) return 0;
    clampDesign(state.design);
    const Choices choices = choicesOf(data, size);

    // A small picture, or one of the edges, in place of the design's own size.
    const PictureSizePixels inWindow = designPicturePixels(state.design, state.working);
    const fuzz::PictureSize pictureSize = fuzz::pictureSizeFor(inWindow.width, inWindow.height, size);
    PictureOptions options;
    options.width = pictureSize.width;
    options.height = pictureSize.height;
    options.withBorders = choices.withBorders;
    options.threads = choices.threads;
    options.dpi = choices.dpi;
#ifdef LUMIVANE_FUZZ_TEXTS
    const TextPrinter* printer = &QtTextPrinter::shared();
#else
    const TextPrinter* printer = nullptr;
    options.withText = false;
#endif
    const RasterSurface picture = renderPicture(state, options, printer);

    // As --size writes it: drawn band by band while written (without texts);
    // the files must hold the pixels the picture has when drawn whole.
    const Files files = filesOf(picture.bands(), choices);
    const PixelImageView whole = picture.view();
    if (!files.bmp.written) {
        if (picture.hasPixels()) fail("a picture with pixels could not be written");
        return 0;
    }
    requireBmpOf(files.bmp.bytes, whole);
    requirePngOf(files.png.bytes, whole);

    // As --thumbnail writes it, unless its texts are too costly to print.
    if (textPrintingCost(state.design, options) > kThumbnailTextCost) return 0;
    PixelBuffer smaller;
    const PixelImageView thumbnail = thumbnailOf(whole, choices.thumbnailSide, smaller);
    const PixelSize fitted = fitInSquare({whole.width, whole.height}, choices.thumbnailSide);
    if (thumbnail.width != fitted.width || thumbnail.height != fitted.height) fail("the thumbnail does not fit its square");
    const Files small = filesOf(bandsOf(thumbnail), choices);
    if (!small.bmp.written) fail("a thumbnail could not be written");
    requireBmpOf(small.bmp.bytes, thumbnail);
    requirePngOf(small.png.bytes, thumbnail);
    return 0;
}
