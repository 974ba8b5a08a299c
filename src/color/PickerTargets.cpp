/*
 * Finds the one colour in the design that the picker edits, reads or writes it in place, and tells
 * which pattern colours the current pattern draws with. Reads and writes share targetSlot(), which
 * chooses the container by colorTarget and the element by that target's own selected index, so
 * they agree on which target exists. A missing target becomes nullopt or false for the caller and
 * leaves the design untouched.
 */
#include "color/PickerTargets.h"

#include "model/PatternKind.h"

namespace lumivane {
namespace {

// The sign is tested before the cast, because -1 as size_t would be a huge number. The pointer
// leads into the container itself, so use it before that container changes size.
template <typename Array>
auto* entryAt(Array& items, std::int16_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size() ? &items[static_cast<std::size_t>(index)] : nullptr;
}

// The colour the target names inside the design, or null.
RgbColor* targetSlot(Design& d, const WorkingValues& w) {
    switch (w.colorTarget) {
        case TargetPatternColor: return entryAt(d.colors, w.selectedPatternColor);
        case TargetBorderColor: {
            auto* border = entryAt(d.borders, w.selectedBorder);
            return border ? &border->color : nullptr;
        }
        case TargetTextColor: {
            auto* item = entryAt(d.textItems, w.selectedTextItem);
            return item ? &item->color : nullptr;
        }
        default: return nullptr;
    }
}

}  // namespace

bool isAllRainbowPattern(std::int16_t pattern) {
    switch (static_cast<PatternKind>(pattern)) {
        case PatternKind::PlainGradation:
        case PatternKind::FilledSquare:
        case PatternKind::CrossingPleats:
        case PatternKind::Wave: return true;
        default: return false;
    }
}

// Background answers before rainbowMode is looked at. With rainbowMode 1, Wave gives false for
// index 2, while a pattern outside the four gives true for 2 and false for 0.
bool patternUsesColor(const Design& design, int index) {
    if (index < 0 || index > 2) return false;
    if (design.pattern == static_cast<std::int16_t>(PatternKind::Background)) return index == ColorRightBrim;
    if (design.rainbowMode == 0) return true;
    if (isAllRainbowPattern(design.pattern)) return false;
    return index == ColorRightBrim;
}

std::optional<RgbColor> targetColor(const AppState& state) {
    // The slot lookup only reads; the const_cast spares a second copy of it.
    const RgbColor* slot = targetSlot(const_cast<Design&>(state.design), state.working);
    if (!slot) return std::nullopt;
    return *slot;
}

bool writeTargetColor(AppState& state, RgbColor color) {
    RgbColor* slot = targetSlot(state.design, state.working);
    if (!slot) return false;
    *slot = color;
    return true;
}

// The value is stored as given, without clamping.
bool writeTargetComponent(AppState& state, int component, std::int32_t value) {
    RgbColor* slot = targetSlot(state.design, state.working);
    if (!slot) return false;
    switch (component) {
        case 0: slot->red = value; return true;
        case 1: slot->green = value; return true;
        case 2: slot->blue = value; return true;
        default: return false;
    }
}

}  // namespace lumivane
