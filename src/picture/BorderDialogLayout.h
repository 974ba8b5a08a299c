#pragma once
#include <array>

#include "model/ConsoleGeometry.h"
#include "model/TwipScale.h"
#include "model/Design.h"

namespace lumivane {

// The border dialog's controls in twips: the "Border Width" frame with a
// row per border (caption, width box, "Color" button; rows and boxes
// relative to the frame) and the three buttons under it.
struct BorderDialogLayout {
    int clientWidth = 0;
    int clientHeight = 0;
    TwipRect frame;
    std::array<TwipRect, borderCount> captions{};
    std::array<TwipRect, borderCount> widthBoxes{};
    std::array<TwipRect, borderCount> colorButtons{};
    TwipRect ok;
    TwipRect close;
    TwipRect help;
};

const BorderDialogLayout& borderDialogLayout();

// The row captions, in border order: "Top", "Left", "Bottom", "Right".
const char* borderCaption(int index);

// Where the dialog goes: its right edge on the console's right edge, its
// top (frame height − 4) pixels above the console's top. The dialog's outer
// width in twips.
TwipPoint borderDialogPlace(const ConsoleGeometry& console, int dialogOuterWidth);

}  // namespace lumivane
