#pragma once
#include <string>

namespace lumivane {

// The text dialog's controls as a screen reader names them, and the keys'
// walk over its tabs. The dialog's captions say "Upper/Lower Text" and
// "Font" once for two controls each; these tell them apart.

// The drawn tab strip: "Texts " and the selected tab's caption, with the
// count, "Texts #3 of 8"; pair is 0-based.
std::string textTabsName(int pair, int tabCount);

// Box `k` (0 upper, 1 lower): "Upper text", "Lower text".
std::string textBoxName(int k);

// The Font button beside box `k`: "Font of the upper text", "… lower text".
std::string fontButtonName(int k);

// The pair Ctrl+PageDown (step 1) or Ctrl+PageUp (step -1) selects: the
// next or previous tab, round from the last to the first and back.
int steppedPair(int pair, int tabCount, int step);

}  // namespace lumivane
