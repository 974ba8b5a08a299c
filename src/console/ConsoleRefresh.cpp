/*
 * Derives the state of the console's controls from the design and writes forced values back into
 * it. Slant is settled first, then the background pattern, then the rainbow, and the first case
 * that applies returns. What a case does not set keeps the default from ConsoleRefresh.
 */
#include "console/ConsoleRefresh.h"

#include "color/PickerTargets.h"
#include "console/PatternControls.h"
#include "model/PatternKind.h"

namespace lumivane {
namespace {

constexpr std::int16_t kForcedMidPosition = 20;

// Overwrites the design's own mid position, so when freeHump later enables the slider it starts
// from 20, not from the earlier value.
void forceHump(ConsoleRefresh& view, Design& design) {
    view.humpEnabled = false;
    view.humpPosition = kForcedMidPosition;
    design.midPosition = kForcedMidPosition;
}

void freeHump(ConsoleRefresh& view, const Design& design) {
    view.humpEnabled = true;
    view.humpPosition = design.midPosition;
}

}  // namespace

ConsoleRefresh planConsoleRefresh(Design& design, bool fromRainbowBox) {
    ConsoleRefresh view;
    // Both slant sliders follow the slant as it was when the refresh began.
    const int s = design.slant;

    view.horRepPosition = design.repeatX;
    view.verRepPosition = verRepPositionFor(design.repeatY);
    view.repetitionText = repetitionReadout(design.repeatX, design.repeatY);
    view.selectedPattern = design.pattern;

    // A pattern number from an unchecked file may match no enumerator; it then takes the branches
    // for other patterns.
    const auto pattern = static_cast<PatternKind>(design.pattern);
    if (pattern == PatternKind::PlainGradation) {
        view.slantEnabled = true;
        // The sign picks the slider and the other rests at 0: slant -7 gives upper 0 and lower 7,
        // slant 5 gives upper 5 and lower 0.
        view.upperPosition = s < 0 ? 0 : s;
        view.lowerPosition = s < 0 ? -s : 0;
    } else {
        view.slantEnabled = false;
        // Matches the two slider positions, which stay at their default 0 here.
        design.slant = 0;
    }

    // Tested before the rainbow, so this pattern is handled the same way even when rainbowMode is
    // set.
    if (pattern == PatternKind::Background) {
        // Its drawing takes only colour 2; the rainbow box is left as it is.
        forceHump(view, design);
        view.boldLabel = ColorRightBrim;
        view.picker = PickerAction::PointAt;
        view.pickerColor = ColorRightBrim;
        view.repaintSwatches = false;
        return view;
    }

    if (design.rainbowMode != 0) {
        view.rainbowBox = fromRainbowBox ? RainbowBoxAction::Leave : RainbowBoxAction::Check;
        if (isAllRainbowPattern(design.pattern)) {
            forceHump(view, design);
            view.boldLabel = kNoBoldLabel;
            view.picker = PickerAction::Hide;
            view.repaintSwatches = false;
        } else {
            // The rainbow fills the inner run; the outer run still ends in colour 2.
            if (pattern == PatternKind::Sandglass)
                forceHump(view, design);
            else
                freeHump(view, design);
            view.boldLabel = ColorRightBrim;
            view.picker = PickerAction::PointAt;
            view.pickerColor = ColorRightBrim;
        }
        return view;
    }

    // Without the rainbow the mid position is free for Sandglass too, and the swatches are
    // repainted by default.
    view.rainbowBox = fromRainbowBox ? RainbowBoxAction::Leave : RainbowBoxAction::Clear;
    freeHump(view, design);
    view.boldLabel = ColorLeftCenter;
    view.picker = PickerAction::PointAt;
    view.pickerColor = ColorLeftCenter;
    return view;
}

}  // namespace lumivane
