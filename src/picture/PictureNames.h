#pragma once
#include <string>
#include <string_view>

namespace lumivane {

// The words a screen reader speaks for the picture window's drawn parts.

// The picture: "Picture: ", the pattern's caption and its size in pixels,
// "Picture: Vague Sphere, 320 × 240 pixels" (UTF-8); without a caption for a
// pattern outside 0..11.
std::string pictureName(int pattern, int width, int height);

// A text label: its caption on one line, each run of spaces and line breaks
// (CR, LF or both) as one space, none at either end; empty for a caption of
// spaces alone.
std::string textLabelName(std::string_view caption);

// The border dialog's width box and Color button of border `index` (0..3),
// told apart by the caption beside them: "Top border width", "Color of the
// top border".
std::string borderWidthName(int index);
std::string borderColorName(int index);

}  // namespace lumivane
