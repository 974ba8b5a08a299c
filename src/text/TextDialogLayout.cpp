#include "text/TextDialogLayout.h"

#include "model/Numeric.h"

namespace lumivane {

TwipPoint textDialogPlace(const ConsolePlace& console) {
    return {console.left - 500, console.top + (console.frameHeight + 20) * console.twipsPerPixelY};
}

TwipPoint fontDialogPlace(const ConsolePlace& console) {
    return {console.left - 1000, console.top + (2 * console.frameHeight + 16) * console.twipsPerPixelY};
}

SamplePlace centredSample(int boxWidth, int boxHeight, int width, int height) {
    return {idiv(boxWidth - width, 2), idiv(boxHeight - height, 2)};
}

}  // namespace lumivane
