#pragma once
#include <cstdint>
#include <optional>

namespace lumivane {

// A text label's top-left corner in pixels of the picture, as its item stores it.
struct LabelPosition {
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend bool operator==(const LabelPosition&, const LabelPosition&) = default;
};

enum class NudgeKey { Left, Right, Up, Down, Other };

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// Pixels an arrow key moves the selected label: 2 with Shift alone, 5 with
// Shift and Ctrl but no Alt, 1 otherwise (Ctrl alone and anything with Alt too).
int nudgeStep(KeyModifiers modifiers);

// Where an arrow key moves a label; nothing for any other key. Positions
// are not bounded by the picture; they saturate at the 16-bit range the
// design can store.
std::optional<LabelPosition> nudged(LabelPosition at, NudgeKey key, KeyModifiers modifiers);

// Where the press inside the dragged label was, in twips, and the screen's
// twips per pixel: what both drop formulas need besides the drop point.
struct LabelGrip {
    double xTwips = 0;
    double yTwips = 0;
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
};

// A drop on the picture at (x, y) pixels of it: the label's corner goes
// where the grip puts it, round(x − grip.xTwips / twipsPerPixel) and likewise down.
LabelPosition dropOnPicture(double x, double y, const LabelGrip& grip);

// A drop on a label standing at `target`, at (x, y) twips inside it: the
// dragged label moves to round(target + (x − grip.xTwips) / twipsPerPixel), so a
// drop on the dragged label itself moves it by the pointer's displacement.
LabelPosition dropOnLabel(LabelPosition target, double xTwips, double yTwips, const LabelGrip& grip);

}  // namespace lumivane
