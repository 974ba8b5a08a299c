#pragma once
#include <optional>

#include "model/Design.h"

namespace lumivane {

// Highlight puts the lower text up and to the left of the upper one, Shadow
// down and to the right.
enum class LowerTextPlacement { Highlight, Shadow };

// The lower offset's range, pixels.
inline constexpr int kMinLowerTextOffset = 0;
inline constexpr int kMaxLowerTextOffset = 10;

// Copies pair `pair`'s upper item (text, font, size, style) into its lower
// item, moved by `gap` pixels each way, after saving the lower item into
// `undo`. The lower item's colour stays. False, and nothing changed, for a
// pair outside 0..7.
bool copyUpperToLower(Design& design, std::optional<TextItem>& undo, int pair, int gap,
                      LowerTextPlacement placement);

// Gives the lower item of pair `pair` the saved item but for its colour,
// which stays; the item stays saved so that Undo can be repeated, on whichever pair is selected. False, and
// nothing changed, before any copy or for a pair outside 0..7.
bool undoLowerText(Design& design, const std::optional<TextItem>& undo, int pair);

}  // namespace lumivane
