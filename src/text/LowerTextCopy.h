#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "model/Design.h"

namespace lumivane {

// A lower text item as Highlight or Shadow found it, for Undo: everything
// but its colour, which the copy leaves alone.
struct SavedLowerText {
    std::string text;
    std::string fontName;
    std::int16_t fontSize = 0;
    std::int16_t bold = 0;
    std::int16_t italic = 0;
    std::int16_t underline = 0;
    std::int16_t strikethrough = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend bool operator==(const SavedLowerText&, const SavedLowerText&) = default;
};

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
bool copyUpperToLower(Design& design, std::optional<SavedLowerText>& undo, int pair, int gap,
                      LowerTextPlacement placement);

// Gives the lower item of pair `pair` the saved state, which stays saved so
// that Undo can be repeated, on whichever pair is selected. False, and
// nothing changed, before any copy or for a pair outside 0..7.
bool undoLowerText(Design& design, const std::optional<SavedLowerText>& undo, int pair);

}  // namespace lumivane
