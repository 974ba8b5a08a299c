/*
 * Places both dialogs from the console's outer corner in twips and centres the font sample.
 */
#include "text/TextDialogLayout.h"

#include "model/Numeric.h"

namespace lumivane {

TwipPoint textDialogPlace(const ConsoleGeometry& console) {
    return {console.outer.left - 500, console.outer.top + (console.frameHeight + 20) * console.scale.perPixelY()};
}

TwipPoint fontDialogPlace(const ConsoleGeometry& console) {
    return {console.outer.left - 1000, console.outer.top + (2 * console.frameHeight + 16) * console.scale.perPixelY()};
}

SamplePlace centredSample(int boxWidth, int boxHeight, int width, int height) {
    // A sample wider than its box sticks out equally on both sides: 100 - 120 gives a left of -10.
    return {idiv(boxWidth - width, 2), idiv(boxHeight - height, 2)};
}

}  // namespace lumivane
