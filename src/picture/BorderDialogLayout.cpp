/*
 * Works out the border dialog's control rectangles from a few constants, once, and hands the same
 * layout to every caller. Captions and the dialog's place on the screen are separate, stateless
 * lookups.
 */
#include "picture/BorderDialogLayout.h"

namespace lumivane {
namespace {

// One row every 375 twips; captions sit a little lower to line up with the
// text in the boxes.
constexpr int kRowTop = 330;
constexpr int kRowPitch = 375;

BorderDialogLayout makeLayout() {
    BorderDialogLayout l;
    // With four borders the height is 330 + 4 × 375 + 60 = 1890, so another border lengthens the
    // frame by itself.
    l.frame = {120, 60, 2895, kRowTop + borderCount * kRowPitch + 60};
    for (int i = 0; i < borderCount; ++i) {
        const int top = kRowTop + i * kRowPitch;
        const auto k = static_cast<std::size_t>(i);
        l.captions[k] = {180, top + 45, 735, 255};
        l.widthBoxes[k] = {960, top, 735, 315};
        l.colorButtons[k] = {1860, top, 855, 315};
    }
    // The buttons are placed from the client area's top, not the frame's: 60 + 1890 + 135 = 2085.
    const int buttonTop = l.frame.bottom() + 135;
    l.ok = {120, buttonTop, 915, 375};
    l.close = {1110, buttonTop, 915, 375};
    l.help = {2100, buttonTop, 915, 375};
    l.clientWidth = l.frame.right() + 120;
    l.clientHeight = l.ok.bottom() + 135;
    return l;
}

}  // namespace

const BorderDialogLayout& borderDialogLayout() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const BorderDialogLayout layout = makeLayout();
    return layout;
}

const char* borderCaption(int index) {
    static const char* const captions[borderCount] = {"Top", "Left", "Bottom", "Right"};
    return index >= 0 && index < borderCount ? captions[index] : "";
}

TwipPoint borderDialogPlace(const ConsoleGeometry& console, int dialogOuterWidth) {
    // The frame height is in pixels and the console's place in twips: 24 pixels at 15 raise the
    // dialog by 20 × 15 = 300 twips.
    return {console.outer.left + console.outer.width - dialogOuterWidth,
            console.outer.top - (console.frameHeight - 4) * console.scale.perPixelY()};
}

}  // namespace lumivane
