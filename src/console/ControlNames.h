#pragma once
#include <string>
#include <string_view>

#include "model/RgbColor.h"

namespace lumivane {

// The words a screen reader speaks for the console's drawn controls, built
// from what the console shows beside them; a drawn control has no text of
// its own to read.

// The caption beside colour box `index` (0..2): "Left/ Center", "Mid",
// "Right/ Brim"; empty outside 0..2.
std::string_view colorBoxCaption(int index);

// A colour box: its caption, " colour: " and the colour's words,
// "Left/ Center colour: red 255, green 105, blue 180".
std::string colorBoxName(int index, RgbColor color);

// A toolbar button: its tool tip's words without the padding spaces,
// "Open File"; empty outside 0..9.
std::string toolbarButtonName(int index);

// The preview: "Preview: " and the pattern's caption, "Preview: Vague
// Sphere"; "Preview" alone for a pattern outside 0..11.
std::string previewName(int pattern);

// A rainbow swatch: the caption of the palette option beside it, trimmed,
// and " rainbow", "Vivid rainbow".
std::string swatchName(std::string_view optionCaption);

// Trims spaces at both ends.
std::string_view trimmed(std::string_view text);

}  // namespace lumivane
