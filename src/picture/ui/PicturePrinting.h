#pragma once
#include "model/Design.h"

namespace lumivane {

class PictureDisplay;

// Printing on the picture window's picture: the borders and the texts go
// into the display surface's pixels, and the screen shows them.
class PicturePrinting {
public:
    PicturePrinting(PictureDisplay& display, const Design& design) : display_(display), design_(design) {}

    // Draws the borders into the picture and shows their strips again, and nothing else of it.
    void drawBorders();
    // Prints the texts into the picture at the labels' places.
    void printTextItems();
    // The picture back to its background colour.
    void clearPicture();

private:
    PictureDisplay& display_;
    const Design& design_;
};

}  // namespace lumivane
