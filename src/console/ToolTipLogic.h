#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/ConsoleLayout.h"
#include "model/ConsoleGeometry.h"

namespace lumivane {

// The tool tips of the ten toolbar buttons as stored; their spaces differ,
// which is why the shown text is always trimmed and padded again.
inline constexpr std::array<std::string_view, kToolbarButtonCount> kToolTipTexts = {
    " Exit ",
    " Open File",
    " Save File as",
    " Copy to Clipboard ",
    " Show on Main Screen ",
    " Rotate by 90 Degrees ",
    " Add Borders",
    " Add Text ",
    " About Lumivane ",
    " Help ",
};

// The stored tip of button `index`; none outside 0..9.
std::optional<std::string> storedToolTip(int index);

// What the tip shows: the text without its leading and trailing spaces, with
// exactly one space on each side.
std::string shownToolTip(std::string_view stored);

// The tip's size in whole twips from its text's measured width and height:
// as wide as the text, and a twentieth taller.
struct TipSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const TipSize&, const TipSize&) = default;
};
TipSize tipSize(double textWidthTwips, double textHeightTwips);

// Where the tip window goes, screen twips: below the pointer (in screen
// pixels) by 1.2 of its height, shifted left by two fifths of its width.
TwipRect tipPlacement(int pointerX, int pointerY, TipSize size, int tp, int tq);

// The toolbar's area on the screen, twips: from the first button to 244
// pixels right of it, the toolbar's height (twips) down from below the
// title bar.
TwipRect toolbarArea(const ConsoleGeometry& console, int toolbarHeight);

// Whether the pointer (screen pixels) is within the area, edges included.
bool pointerInArea(const TwipRect& area, int pointerX, int pointerY, int tp, int tq);

}  // namespace lumivane
