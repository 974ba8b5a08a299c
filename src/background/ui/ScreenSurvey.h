#pragma once
#include <vector>

#include "background/ScreenArea.h"

namespace lumivane {

// The screens the window system shows, each in its own pixels: its logical
// size times its device pixel ratio, at its place on the desktop. Qt keeps a
// screen's place in the window system's pixels and scales only its size.
std::vector<ScreenArea> windowSystemScreens();

}  // namespace lumivane
