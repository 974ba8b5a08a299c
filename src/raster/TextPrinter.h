#pragma once
#include <cstdint>
#include <string_view>

#include "raster/PixelRows.h"
#include "render/Surface.h"

namespace lumivane {

// Where a text lands, known without printing it.
struct TextPlace {
    Point next;                         // the start of the line after the last, as print() returns it
    std::int64_t firstRow = INT64_MIN;  // the rows its glyphs, underlines and strike-outs may touch
    std::int64_t endRow = INT64_MAX;    // (firstRow..endRow - 1)
};

// Prints text onto pixels for a surface: font faces and glyph shapes belong
// to the platform's font system, so surfaces that print no text never start it.
class TextPrinter {
public:
    virtual ~TextPrinter() = default;
    // Prints UTF-8 text with its first line's top-left corner at `at`, a
    // transparent background and fore's colour, font points turned into pixels
    // at `dpi`; "\r\n", "\n" and "\r" each start a line one line height lower
    // at the same left. Returns the start of the line after the last.
    //
    // Only rows pixels.first()..end() - 1 are written, and they come out as
    // printing on the whole image leaves them, so a picture's texts may be
    // printed onto the rows they touch alone.
    virtual Point print(const PixelRows& pixels, int dpi, const FontSpec& font, RgbColor fore, Point at,
                        std::string_view text) const = 0;

    // Where print() would put the text; by default it may touch any row.
    virtual TextPlace place(int dpi, const FontSpec& font, Point at, std::string_view text) const {
        TextPlace place;
        place.next = print(PixelRows{}, dpi, font, RgbColor{}, at, text);
        return place;
    }
};

}  // namespace lumivane
