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

}  // namespace lumivane
