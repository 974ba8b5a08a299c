#pragma once
#include "raster/TextPrinter.h"

namespace lumivane {

// Prints text with Qt's fonts (qFontFor): unhinted, so widths follow the
// face's metrics on every machine, with edges smoothed in grey over what the
// pixels held. The line height is the font's ascent plus descent. A line
// starting more than four million pixels out is not drawn. Needs a
// QGuiApplication.
class QtTextPrinter final : public TextPrinter {
public:
    Point print(const PixelRows& pixels, int dpi, const FontSpec& font, RgbColor fore, Point at,
                std::string_view text) const override;

    // The one printer every surface may share: it keeps no state.
    static const QtTextPrinter& shared();
};

}  // namespace lumivane
