/*
 * Changes the display surface's pixels and then has the widget repaint: borders refresh just their
 * strips, worked out from the surface's present size, while texts and clearing refresh the whole
 * display.
 */
#include "picture/ui/PicturePrinting.h"

#include "picture/Borders.h"
#include "picture/TextPrinting.h"
#include "picture/ui/PictureDisplay.h"

namespace lumivane {

void PicturePrinting::drawBorders() {
    // Without the qualifier the name would find this method, not the free function.
    lumivane::drawBorders(display_.surface(), design_);
    const QImageSurface& s = display_.surface();
    for (const PixelRect& strip : borderStrips(design_, s.scaleWidth(), s.scaleHeight())) display_.showPixels(strip);
}

void PicturePrinting::printTextItems() {
    lumivane::printTextItems(display_.surface(), design_);
    display_.update();
}

void PicturePrinting::clearPicture() {
    display_.surface().clear();
    display_.update();
}

}  // namespace lumivane
