#pragma once
#include <optional>

#include "model/AppState.h"

namespace lumivane {

// With rainbow colours on, these patterns (0, 3, 4, 9) are rainbow all
// through: no pattern colour and no mid position is left to edit.
bool isAllRainbowPattern(std::int16_t pattern);

// Whether the design's pattern draws with pattern colour `index` (0..2):
// Background only with colour 2; with rainbow colours on, the all-rainbow
// patterns (0, 3, 4, 9) with none and the others with colour 2 only; with
// rainbow colours off, every other pattern with all three.
bool patternUsesColor(const Design& design, int index);

// The colour the picker edits: the selected pattern colour, border colour or
// text item colour. Nothing when the target or its index names no colour.
std::optional<RgbColor> targetColor(const AppState& state);

// Writes the whole colour, or one component (0 red, 1 green, 2 blue), into
// the picker's target; false, and nothing written, when there is no such target.
bool writeTargetColor(AppState& state, RgbColor color);
bool writeTargetComponent(AppState& state, int component, std::int32_t value);

}  // namespace lumivane
