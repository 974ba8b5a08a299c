#pragma once
#include "raster/TextPrinter.h"

namespace lumivane {

// Prints text with Qt's fonts (qFontFor): unhinted, so widths follow the
// face's metrics on every machine, with edges smoothed in grey over what the
// pixels held. The line height is the font's ascent plus descent. A line
// starting more than four million pixels out is not drawn. Needs a
// QGuiApplication.
//
// Qt's glyphs depend a little on what the thread printed before (a face
// shared by several sizes keeps the sub-pixel shift of the last small
// glyph it drew, and a large glyph's outline takes it on), so a picture's
// texts are printed in their order on one thread, each once, as the whole
// picture prints them.
class QtTextPrinter final : public TextPrinter {
public:
    Point print(const PixelRows& pixels, int dpi, const FontSpec& font, RgbColor fore, Point at,
                std::string_view text) const override;
    TextPlace place(int dpi, const FontSpec& font, Point at, std::string_view text) const override;

    // The one printer every surface may share: it keeps no state.
    static const QtTextPrinter& shared();
};

}  // namespace lumivane
