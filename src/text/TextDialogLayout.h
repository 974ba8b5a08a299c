#pragma once
#include <cstdint>

#include "model/ConsoleGeometry.h"
#include "model/TwipScale.h"

namespace lumivane {

// Where the text dialog's controls go, twips, each relative to its container.
struct TextDialogLayout {
    int clientWidth = 5175;
    int clientHeight = 3150;
    TwipRect tabBase{120, 60, 4935, 2455};   // the tab strip and sheet, in the dialog
    TwipRect textFrame{120, 360, 4695, 1965};  // "Upper/Lower Text", in the tab base
    TwipRect upperText{120, 255, 3615, 330};   // in "Upper/Lower Text"
    TwipRect lowerText{120, 690, 3615, 330};
    TwipRect upperFont{3840, 255, 735, 335};
    TwipRect lowerFont{3840, 690, 735, 335};
    TwipRect lowerFrame{120, 1095, 4455, 735};  // "Set Lower Text as....", in "Upper/Lower Text"
    TwipRect undo{120, 300, 780, 285};          // in "Set Lower Text as...."
    TwipRect highlight{995, 300, 960, 285};
    TwipRect shadow{2040, 300, 960, 285};
    TwipRect offsetLabel{3030, 195, 1365, 255};
    TwipRect gap{3045, 375, 1335, 225};
    TwipRect ok{480, 2670, 1095, 330};          // in the dialog
    TwipRect close{2040, 2670, 1095, 330};
    TwipRect help{3600, 2670, 1095, 330};
};

// Where the font dialog's controls go, twips, each relative to its container.
struct FontDialogLayout {
    int clientWidth = 5070;
    int clientHeight = 3360;
    TwipRect settingsFrame{240, 75, 3525, 1865};  // "Font Settings", in the dialog
    TwipRect nameLabel{140, 240, 1095, 255};      // in "Font Settings"
    TwipRect names{120, 480, 2515, 345};
    TwipRect sizeLabel{2670, 240, 735, 255};
    TwipRect sizes{2660, 480, 735, 345};
    TwipRect styleFrame{120, 840, 3285, 900};     // "Style", in "Font Settings"
    TwipRect bold{120, 240, 975, 255};            // in "Style"
    TwipRect italic{120, 540, 975, 255};
    TwipRect underline{1320, 240, 1455, 255};
    TwipRect strikethrough{1320, 540, 1575, 255};
    TwipRect sampleBox{240, 2040, 4575, 1110};    // in the dialog
    TwipRect ok{3960, 300, 855, 340};
    TwipRect cancel{3960, 840, 855, 340};
    TwipRect help{3960, 1380, 855, 340};
};

// The text dialog: 500 twips left of the console, its top the frame's
// height and 20 pixels below the console's top.
TwipPoint textDialogPlace(const ConsoleGeometry& console);

// The font dialog: 1000 twips left of the console, its top twice the
// frame's height and 16 pixels below the console's top.
TwipPoint fontDialogPlace(const ConsoleGeometry& console);

// Where a sample of width × height goes in a box of boxWidth × boxHeight:
// centred, each halving dropping its remainder. Any unit.
struct SamplePlace {
    int left = 0;
    int top = 0;
    friend bool operator==(const SamplePlace&, const SamplePlace&) = default;
};
SamplePlace centredSample(int boxWidth, int boxHeight, int width, int height);

}  // namespace lumivane
