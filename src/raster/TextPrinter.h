#pragma once
#include <string_view>

#include "raster/PixelRows.h"
#include "render/Surface.h"

namespace lumivane {

// Prints text onto pixels for a surface: font faces and glyph shapes belong
// to the platform's font system, so surfaces that print no text never start it.
class TextPrinter {
public:
    virtual ~TextPrinter() = default;
    // Prints UTF-8 text with its first line's top-left corner at `at`, a
    // transparent background and fore's colour, font points turned into pixels
    // at `dpi`; "\r\n", "\n" and "\r" each start a line one line height lower
    // at the same left. Returns the start of the line after the last.
    virtual Point print(const PixelRows& pixels, int dpi, const FontSpec& font, RgbColor fore, Point at,
                        std::string_view text) const = 0;
};

}  // namespace lumivane
