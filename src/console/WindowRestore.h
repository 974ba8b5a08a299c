#pragma once
#include <vector>

#include "model/WorkingValues.h"

namespace lumivane {

// The windows that the console brings back when it is restored.
enum class RestorableWindow { Rainbow, Picture, TextDialog, BorderDialog, ColorPicker };

// Each window whose open flag is set, in the order the console shows them:
// rainbow options, picture, text dialog, border dialog, colour picker.
std::vector<RestorableWindow> windowsToRestore(const WorkingValues& working);

}  // namespace lumivane
