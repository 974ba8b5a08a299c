#pragma once
#include "platform/QImageSurface.h"
#include "text/TextTabs.h"

namespace lumivane {

// Measures text as a surface prints it: in its font, on its image, whole pixels.
class TabTextMeasure : public TextMeasure {
public:
    TabTextMeasure(const QImageSurface& surface, const FontSpec& font) : surface_(surface), font_(font) {}
    double textWidth(std::string_view text) const override;
    double textHeight(std::string_view text) const override;

private:
    const QImageSurface& surface_;
    FontSpec font_;
};

}  // namespace lumivane
